# Writes a man page from a program's own --help, so the page cannot drift from the program.
#   cmake -DPROGRAM=path -DNAME=glassharbor -DSECTION=6 -DSUMMARY="..." -DVERSION=0.1.0
#         [-DCOMMANDS=ON] -DOUT=file -P man.cmake
# With COMMANDS, the help of every command the program lists under "commands:" follows.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  # A line starting with a dot or an apostrophe would be read as a request.
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(help_of out)
  execute_process(COMMAND "${PROGRAM}" ${ARGN} --help OUTPUT_VARIABLE text ERROR_VARIABLE err
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed (${rc}): ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_of(help)
roff_escape("${help}" body)
string(TOUPPER "${NAME}" upper)
set(page ".TH ${upper} ${SECTION} \"\" \"GlassHarbor ${VERSION}\"\n.SH NAME\n${NAME} \\- ${SUMMARY}\n")
string(APPEND page ".SH SYNOPSIS AND OPTIONS\n.nf\n${body}.fi\n")
if(COMMANDS)
  string(REGEX MATCH "commands:\n(  [a-z0-9-]+[^\n]*\n)+" listed "${help}")
  string(REGEX MATCHALL "\n  [a-z0-9-]+" names "${listed}")
  string(APPEND page ".SH COMMANDS\n")
  foreach(name ${names})
    string(STRIP "${name}" name)
    help_of(command_help ${name})
    roff_escape("${command_help}" command_body)
    string(APPEND page ".SS ${name}\n.nf\n${command_body}.fi\n")
  endforeach()
endif()
string(APPEND page ".SH FILES\n.TP\n\\fI$XDG_DATA_HOME/glassharbor\\fR (\\fI~/.local/share/glassharbor\\fR)\n"
       "saved progress and preferences\n.TP\n\\fI$XDG_STATE_HOME/glassharbor/log.txt\\fR "
       "(\\fI~/.local/state/glassharbor/log.txt\\fR)\nthe log\n.TP\n\\fIPREFIX/share/glassharbor/content\\fR\n"
       "the sample game\n")
file(WRITE "${OUT}" "${page}")
