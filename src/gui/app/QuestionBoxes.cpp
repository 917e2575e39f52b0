#include "QuestionBoxes.h"

#include <QMessageBox>

#include "controls/QtStrings.h"
#include "text/Strings.h"

namespace tressil {
namespace {
QString Caption() { return LoadQString(IDS_APP_NAME); }
}  // namespace

bool CQuestionBoxes::AskYesNo(const std::string& text) {
  return QMessageBox::question(parent_, Caption(), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer CQuestionBoxes::AskYesNoCancel(const std::string& text) {
  switch (QMessageBox::question(parent_, Caption(), QString::fromStdString(text),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

void CQuestionBoxes::ReportError(const std::string& text) {
  QMessageBox::warning(parent_, Caption(), QString::fromStdString(text));
}

}  // namespace tressil
