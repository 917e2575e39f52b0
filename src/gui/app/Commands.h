#pragma once
// Command ids of the main menu, toolbar and accelerators. The status-bar prompt and the
// tooltip of each command are the string-table entries with the same id ("prompt\ntip").

namespace tressil {

enum CommandId : int {
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN_OLD = 57601,
  ID_FILE_SAVE = 57603,
  ID_FILE_PRINT_SETUP = 57606,
  ID_FILE_PRINT = 57607,
  ID_FILE_PRINT_PREVIEW = 57609,
  ID_IMPORT_DISK = 32802,
  ID_IMPORT_FILE = 32804,
  ID_IMPORT_LOCAL = 32817,
  ID_EXPORT_DISK = 32790,
  ID_SEND_MAIL = 32784,
  ID_SEND_FAX = 32791,
  ID_EXPORT_FILE = 32810,
  ID_EXPORT_LOCAL = 32818,
  ID_PLAYER_ARRIVED = 32772,
  ID_PLAYER_SHEET = 32779,
  ID_LAUNCH_PLANNED = 32780,
  ID_LAUNCH_OTHER = 32812,
  ID_MATCH_SHEET = 32781,
  ID_EDIT_UNDO = 57643,
  ID_EDIT_REDO = 57644,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
  ID_CLEAR_MESSAGES = 32773,
  ID_POSTIT = 32799,
  ID_OPTIONS = 32771,
  ID_CURRENT_PLANNING = 32815,
  ID_HELP_CONTENTS = 32808,
  ID_HELP_SEARCH = 32807,
  ID_HELP_WEB = 32809,
  ID_BOARD_POSTER = 32860,  // the court board's poster
  ID_BOARD_SHOW = 32861,    // the court board's screen form
  ID_DAY_REPORT = 32870,    // the day's report
  ID_CALL_COURT = 32871,    // "Appeler sur le court ...": the current match called to a court
  // Posted by the autosave timer; in no menu.
  ID_FILE_AUTOSAVE = 32900,
};

// Help context numbers.
enum HelpContext : int {
  HELP_MAIN_FRAME = 1005,
  HELP_MENU_BASE = 1100,  // + 5 x the popup's position in the menu bar
};

}  // namespace tressil
