#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// The preference store: texts by key, kept in the data folder in two slot files written in turn
// (prefs-a.json, prefs-b.json), each a JSON object of texts; a prefs.json of earlier versions is
// read and carried over. Changes are written at the end of the frame that made them, at quit, and
// on Save(); a save is one write and one data flush, and a kill at any moment leaves the last
// completed save (or the one being made) to be read. Main thread only.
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
    // Why the last read of the store failed (the damaged file was moved aside, or left untouched
    // when it could not be), or empty when it was read or absent.
    static std::string LoadProblem();
    // Drops the store (unsaved changes included) and reads the files again.
    static void Reload();
    // The file the store was last read from or written to: a JSON object of texts (any JSON
    // reader opens it), holding the newest save once one is made.
    static std::filesystem::path FilePath();
    // What the store on disk holds under `key`, read afresh (changes not saved yet are not in
    // it); the store in memory is left alone. False with the reason when there is no such key or
    // saved store, or it cannot be read.
    static bool ReadSaved(std::string_view key, std::string* value, std::string* problem);
};

}  // namespace gh
