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

class IMessagePort {
 public:
  virtual ~IMessagePort() = default;
  virtual void AddMessage(int icon, const std::string& text) = 0;
  virtual void ClearMessages() = 0;
};

enum class Answer { Yes, No, Cancel };

class IQuestionPort {
 public:
  virtual ~IQuestionPort() = default;
  virtual bool AskYesNo(const std::string& text) = 0;
  virtual Answer AskYesNoCancel(const std::string& text) = 0;
  // A failure the platform would report in a box of its own (save or open failed).
  virtual void ReportError(const std::string& text) = 0;
  // A folder to write in (a USB stick when the disk is full); nullopt when cancelled or
  // when there is nobody to ask.
  virtual std::optional<std::string> ChooseFolder(const std::string& title) {
    (void)title;
    return std::nullopt;
  }
};

}  // namespace tressil
