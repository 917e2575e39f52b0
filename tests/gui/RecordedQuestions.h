#pragma once
// Questions of the document answered as a test sets them, every text asked kept in order.
#include <QList>
#include <QString>
#include <QStringList>
#include <string>

#include "document/Ports.h"

namespace tressil {

class RecordedQuestions : public IQuestionPort {
 public:
  QStringList asked;
  QStringList errors;  // the failures reported, also in `asked`
  bool yesNo = true;
  Answer yesNoCancel = Answer::No;
  // Answers given first, in order, before yesNoCancel.
  QList<Answer> yesNoCancelFirst;
  bool AskYesNo(const std::string& text) override {
    asked << QString::fromStdString(text);
    return yesNo;
  }
  Answer AskYesNoCancel(const std::string& text) override {
    asked << QString::fromStdString(text);
    return yesNoCancelFirst.isEmpty() ? yesNoCancel : yesNoCancelFirst.takeFirst();
  }
  void ReportError(const std::string& text) override {
    asked << QString::fromStdString(text);
    errors << QString::fromStdString(text);
  }
};

}  // namespace tressil
