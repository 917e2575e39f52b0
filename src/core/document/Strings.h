#pragma once
// The string table: every text of the program by its id, in French. A language pack
// replaces them through the translator the interface installs.
#include <functional>
#include <string>
#include <vector>

namespace tressil {

// Ids the program uses by name.
enum StringId : int {
  IDS_DOC_TEMPLATE = 128,
  IDS_IMPORT_OK = 134,
  IDS_ARCHIVE_EXISTS = 135,
  IDS_SAVE_CHANGES = 136,
  IDS_PLANNING = 147,
  IDS_NOT_FROM_PLANDOR = 148,
  IDS_NONE_FREE = 159,
  IDS_PLAYER_SUMMARY = 164,
  IDS_NO = 165,
  IDS_OVERLAPS_MOVED = 168,
  IDS_UNKNOWN_CLUB = 230,
  IDS_UNKNOWN_TOURNAMENT = 231,
  IDS_DU = 232,
  IDS_WEBSITE = 237,
  IDS_IMPORT_UNREADABLE = 250,
  IDS_APP_NAME = 57344,
  IDS_OPEN_FAILED = 61697,
  IDS_SAVE_FAILED = 61698,
};

// The built-in French text, "" for an unknown id.
const char* FrenchString(int id);
// Every id of the table.
std::vector<int> StringIds();
// The text as the user sees it: the language pack's when one is installed.
std::string LoadString(int id);

// Given the id and its French text, returns the text to show.
using StringTranslator = std::function<std::string(int id, const char* french)>;
void SetStringTranslator(StringTranslator translator);

// printf-style formatting into a std::string.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tressil
