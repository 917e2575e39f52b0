#pragma once
// The core's questions and platform reports, asked with message boxes.
#include <QPointer>
#include <QWidget>

#include "document/Ports.h"

namespace tressil {

class CQuestionBoxes : public IQuestionPort {
 public:
  explicit CQuestionBoxes(QWidget* parent) : parent_(parent) {}
  // The program is asked to stop (a signal): nobody may be there to answer, so from now on
  // every question gets the core's answer for nobody (Ports.h) without a box, and failures
  // are not shown.
  static void StopAsking();
  bool AskYesNo(const std::string& text) override;
  Answer AskYesNoCancel(const std::string& text) override;
  void ReportError(const std::string& text) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace tressil
