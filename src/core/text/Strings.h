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
  IDS_DISK_IMPORT_TEXT = 132,
  IDS_NO_PLANNING_ON_DISK = 133,
  IDS_IMPORT_OK = 134,
  IDS_ARCHIVE_EXISTS = 135,
  IDS_SAVE_CHANGES = 136,
  IDS_JUGE_ARBITRE = 137,
  IDS_MAIL_CONNECTING = 138,
  IDS_ATTACHMENT_UNREADABLE = 139,
  IDS_MAIL_CONNECT_FAILED = 140,
  IDS_MAIL_REFUSED = 141,
  IDS_MAIL_SENDING = 142,
  IDS_MAIL_SENT = 143,
  IDS_MAIL_BAD_ADDRESS = 144,
  IDS_MAIL_DISCONNECTING = 145,
  IDS_DISK_IMPORT_TITLE = 146,
  IDS_PLANNING = 147,
  IDS_NOT_FROM_PLANDOR = 148,
  IDS_MAIL_SETTINGS_MISSING = 149,
  IDS_ATTACHMENT_NOT_WRITTEN = 151,
  IDS_SEND_TIP = 152,
  IDS_DISK_EXPORT_TEXT = 153,
  IDS_DISK_UNREACHABLE = 154,
  // Results of the exports (their texts speak of a removable disk for a chosen file too).
  IDS_EXPORT_DISK_OK = 155,
  IDS_EXPORT_DISK_FAILED = 156,
  IDS_EXPORT_TEMP_OK = 157,
  IDS_EXPORT_TEMP_FAILED = 158,
  IDS_NONE_FREE = 159,
  // Status-bar summary of a match: event, draw, format, then its state with a time.
  IDS_MATCH_INFO = 160,
  IDS_MATCH_PLANNED = 161,
  IDS_MATCH_LAUNCHED = 162,
  IDS_MATCH_ENDED = 163,
  IDS_PLAYER_SUMMARY = 164,
  IDS_NO = 165,
  // Alerts of the 10-second checks.
  IDS_PLAYER_LATE = 166,
  IDS_CAN_LAUNCH = 167,
  IDS_OVERLAPS_MOVED = 168,
  IDS_LAUNCH_PLANNED = 169,
  IDS_LAUNCH_CANCEL = 170,
  IDS_OPEN_OLD_TEXT = 175,
  IDS_OPEN_OLD_TITLE = 176,
  IDS_OPEN_OLD_TIP = 177,
  IDS_CLOSE_TIP = 178,
  IDS_SEND_TEXT = 179,
  IDS_SEND_TITLE = 180,
  // Match sheet.
  IDS_NOT_NOTIFIED = 182,
  IDS_ANSWERING_MACHINE = 183,
  IDS_TONIGHT = 184,
  IDS_OPEN_SHEET_OF = 185,
  IDS_MATCH_SHEET_TEXT = 186,
  IDS_CATEGORY = 187,
  IDS_MATCH_OK_TIP = 188,
  IDS_MATCH_CANCEL_TIP = 189,
  IDS_TRANSFER_CAPTION = 197,
  IDS_SEARCHING = 198,
  IDS_PLANNING_OF = 199,
  // Options sheet, sounds of the Paramètres page.
  IDS_DEFAULTS_TIP = 201,
  IDS_BROWSE_TIP = 202,
  IDS_PLAY_TIP = 203,
  IDS_SOUNDS = 204,
  // Post-it dialog.
  IDS_POSTIT_TEXT = 206,
  IDS_POSTIT_TITLE = 207,
  IDS_DELETE_TIP = 208,
  IDS_ADD_TIP = 209,
  IDS_EMPTY_LIST = 212,
  IDS_ADD = 213,
  IDS_NOT_ADDED = 238,
  IDS_SHEET_TITLE = 214,
  IDS_SHEET_START = 215,
  IDS_SHEET_END = 216,
  IDS_SHEET_CASH = 217,
  IDS_SHEET_CERTIFICATE = 218,
  IDS_SHEET_CHEQUE = 219,
  IDS_SHEET_ARRIVAL = 220,
  IDS_SHEET_POSTPONED = 221,
  IDS_SHEET_WARNED = 222,
  IDS_SHEET_LEGEND = 223,
  IDS_SHEET_TIME = 224,
  IDS_SHEET_EVENT = 225,
  IDS_SHEET_PLAYER_A = 226,
  IDS_SHEET_PLAYER_B = 227,
  IDS_SHEET_SCORE = 228,
  IDS_SHEET_NEXT = 229,
  IDS_UNKNOWN_CLUB = 230,
  IDS_UNKNOWN_TOURNAMENT = 231,
  IDS_DU = 232,
  IDS_WEBSITE = 237,
  IDS_IMPORT_UNREADABLE = 250,
  IDS_SHEET_QUEUED = 260,
  IDS_SHEET_PRINT_FAILED = 261,
  IDS_SHEET_NO_PAGES = 262,
  IDS_POSTIT_FILE_UNREADABLE = 270,
  // The match sheet could not carry its winner into a next match already started.
  IDS_NEXT_MATCH_STARTED = 280,
  IDS_RECOVERY_OFFER = 296,
  // Names of the desk's steps in the history, and what undo and redo post.
  IDS_STEP_ARRIVAL = 340,
  IDS_STEP_ARRIVAL_CLEARED = 341,
  IDS_STEP_LAUNCH = 342,
  IDS_STEP_LAUNCH_SHEET = 343,
  IDS_STEP_CANCEL_LAUNCH = 344,
  IDS_STEP_RESULT = 345,
  IDS_STEP_MATCH_SHEET = 346,
  IDS_STEP_POSTPONE = 347,
  IDS_STEP_PLAYER_SHEET = 348,
  IDS_STEP_ANY_PLAYER_SHEET = 349,
  IDS_UNDONE = 350,
  IDS_REDONE = 351,
  // Saves and recovery copies that fail, and work again.
  IDS_AUTOSAVE_FAILED = 310,
  IDS_RECOVERY_WRITE_FAILED = 311,
  IDS_SAVE_WORKS_AGAIN = 312,
  // A day changed outside the desk, or held by another desk.
  IDS_OUTSIDE_CHANGE = 313,
  IDS_OUTSIDE_CHANGE_AUTOSAVE = 314,
  IDS_KEPT_ASIDE = 315,
  IDS_DAY_HELD = 316,
  IDS_DAY_HELD_DESK = 317,
  IDS_RECOVERY_DAY_CHANGED = 318,
  IDS_SETTINGS_UNREADABLE = 319,
  // A save that failed before leaving the day, and the work kept aside.
  IDS_SAVE_FAILED_KEEP = 320,
  IDS_KEEP_ASIDE_FOLDER = 321,
  IDS_SAVE_KEPT_ASIDE = 322,
  // A day another desk holds: taken over or shown read-only.
  IDS_DAY_HELD_ASK = 323,
  IDS_READ_ONLY = 324,
  IDS_READ_ONLY_REFUSED = 325,
  // A sum of money the day could not keep as typed.
  IDS_AMOUNT_DECIMALS = 326,
  IDS_AMOUNT_TOO_LARGE = 327,
  IDS_SAVE_CHANGES_QUESTION = 328,  // 136 and the day's title, as a question
  // Expected start times: "vers 15:10", a stalled court's delay, the match sheet's line.
  IDS_FORECAST_ABOUT = 400,
  IDS_FORECAST_LATE = 401,
  IDS_FORECAST_SHEET = 402,
  // The day's report (the desk's, never on the board).
  IDS_REPORT_TITLE = 440,
  IDS_REPORT_PLANNED = 441,
  IDS_REPORT_ACTUAL = 442,
  IDS_REPORT_DELAYS = 443,
  IDS_REPORT_WORST = 444,
  IDS_REPORT_LATE_PLAYER = 445,
  IDS_REPORT_COURT_BUSY = 446,
  IDS_REPORT_WORST_ROW = 447,
  IDS_REPORT_DURATIONS = 448,
  IDS_REPORT_DURATION_ROW = 449,
  IDS_REPORT_WALKOVERS = 450,
  IDS_REPORT_RETIREMENTS = 451,
  IDS_REPORT_POSTPONED = 452,
  IDS_REPORT_LATE_ARRIVALS = 453,
  IDS_REPORT_LATE_ROW = 454,
  IDS_REPORT_MONEY = 455,
  IDS_REPORT_NONE = 456,
  IDS_REPORT_PRINTED = 457,
  IDS_REPORT_PRINT_FAILED = 458,
  IDS_SHOWN_DATE = 530,             // a date shown: day, month, year
  // Calls to court: the step, what the box, the sheet and the board show, the spoken call.
  IDS_STEP_CALL = 420,
  IDS_CALLED = 421,
  IDS_CALLED_AGAIN = 422,
  IDS_DESK_DATA_UNREADABLE = 423,
  IDS_SPOKEN_CALL = 424,
  IDS_NO_VOICE = 425,
  // Players' writes through the board: the messages list's lines.
  IDS_BOARD_WRITE_ARRIVAL = 490,
  IDS_BOARD_WRITE_RESULT = 491,
  IDS_BOARD_WRITE_REFUSED = 492,
  IDS_BOARD_WRITE_LIMITED = 493,
  // What the status bar says of the board published to a web server.
  IDS_PUBLISH_WAITING = 600,
  IDS_PUBLISHED = 601,
  IDS_PUBLISH_UNREACHABLE = 602,
  IDS_PUBLISH_KEY_REFUSED = 603,
  IDS_PUBLISH_CERTIFICATE = 604,
  IDS_PUBLISH_REFUSED = 605,
  // Players' proposals on the box and the match sheet; the day's code beside the day.
  IDS_ARRIVAL_SIGNALLED = 560,
  IDS_RESULT_PROPOSED = 561,
  IDS_RESULTS_IN_CONFLICT = 562,
  IDS_BOX_WORDS = 563,
  IDS_APP_NAME = 57344,
  IDS_READY = 57345,  // the status bar's idle text
  IDS_OPEN_FAILED = 61697,
  IDS_SAVE_FAILED = 61698,
};

// The built-in French text, "" for an unknown id.
const char* FrenchString(int id);
// Every id of the table.
std::vector<int> StringIds();
// The text as the user sees it: the language pack's when one is installed, unless the
// pack's text would take other printf arguments than the French one.
std::string LoadString(int id);
// What LoadString does for a text outside the table: `id` tells the translator where the
// text belongs (kBoardTextId: the court board's page).
std::string TranslateText(int id, const char* french);
inline constexpr int kBoardTextId = -1;
// Whether `text` takes the same printf arguments, in the same order, as `french`.
bool SameConversions(const char* french, const std::string& text);

// Given the id and its French text, returns the text to show.
using StringTranslator = std::function<std::string(int id, const char* french)>;
void SetStringTranslator(StringTranslator translator);

// printf-style formatting into a std::string.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tressil
