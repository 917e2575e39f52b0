#pragma once
// What core workflows need from a screen: the GUI answers with message boxes and the
// messages list, tests with a recorder.
#include <optional>
#include <string>

namespace tressil {

// System icon ids of the messages list.
enum MessageIcon : int {
  ICON_ERROR = 32513,    // hand; plays the error sound
  ICON_WARNING = 32515,  // exclamation; plays the error sound
  ICON_INFO = 32516,     // asterisk; silent
};

// A line that is more than information calls for someone: the desk sounds it, the command
// line writes it on its error output and fails with it.
inline bool CallsForAttention(int icon) { return icon != ICON_INFO; }

class IMessagePort {
 public:
  virtual ~IMessagePort() = default;
  virtual void AddMessage(int icon, const std::string& text) = 0;
  virtual void ClearMessages() = 0;
};

enum class Answer { Yes, No, Cancel };

// A question nobody is there to answer (the command line, a desk being stopped, a port that
// never asks) gets Escape's answer: No, or Cancel where there is one, and no folder. So
// nothing is replaced, dropped, overwritten or taken over unless someone said so. A port
// that can ask overrides these, and falls back on them when it cannot.
class IQuestionPort {
 public:
  virtual ~IQuestionPort() = default;
  virtual bool AskYesNo(const std::string& text) {
    (void)text;
    return false;
  }
  virtual Answer AskYesNoCancel(const std::string& text) {
    (void)text;
    return Answer::Cancel;
  }
  // A failure the platform would report in a box of its own (save or open failed).
  virtual void ReportError(const std::string& text) = 0;
  // A folder to write in (a USB stick when the disk is full).
  virtual std::optional<std::string> ChooseFolder(const std::string& title) {
    (void)title;
    return std::nullopt;
  }
};

}  // namespace tressil
