#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// The preference store: texts by key, kept in prefs.json in the data folder. Changes are
// written at the end of the frame that made them, at quit, and on Save(); each write replaces
// the whole file atomically. Main thread only.
class Prefs {
  public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    // Integers are stored as decimal texts; a text that is not one reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every key, in the store's order.
    static std::vector<std::string> Keys();

    // Writes unsaved changes now. A failure is logged and the changes stay pending; the answer
    // is false while anything is left unsaved.
    static bool Save();
    // Why the last read of the file failed (the file was moved aside, or left untouched when it
    // could not be), or empty when it was read or absent.
    static std::string LoadProblem();
    // Drops the store (unsaved changes included) and reads the file again.
    static void Reload();
    static std::filesystem::path FilePath();
    // What the file on disk holds under `key`, read afresh (changes not saved yet are not in it);
    // the store in memory is left alone. False with the reason when there is no such key or file,
    // or the file cannot be read.
    static bool ReadSaved(std::string_view key, std::string* value, std::string* problem);
};

}  // namespace gh
