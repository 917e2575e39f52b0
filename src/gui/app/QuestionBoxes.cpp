/*
 * Answers the core's questions with Qt message boxes and a folder dialog, each titled with the
 * application name and parented to the held widget. A flag shared by every instance, set by
 * StopAsking and never cleared, changes each method: questions return the base port's answer for
 * nobody without showing a box, and error reports return silently.
 */
#include "QuestionBoxes.h"

#include <QFileDialog>
#include <QMessageBox>

#include "controls/QtStrings.h"
#include "text/Strings.h"

namespace tressil {
namespace {
QString Caption() { return LoadQString(IDS_APP_NAME); }
// Only StopAsking writes this; it is never reset.
bool g_stopping = false;
}  // namespace

void CQuestionBoxes::StopAsking() { g_stopping = true; }

bool CQuestionBoxes::AskYesNo(const std::string& text) {
  if (g_stopping) return IQuestionPort::AskYesNo(text);
  return QMessageBox::question(parent_, Caption(), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer CQuestionBoxes::AskYesNoCancel(const std::string& text) {
  if (g_stopping) return IQuestionPort::AskYesNoCancel(text);
  switch (QMessageBox::question(parent_, Caption(), QString::fromStdString(text),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Cancel, or any result other than Yes or No, becomes Answer::Cancel.
    default: return Answer::Cancel;
  }
}

void CQuestionBoxes::ReportError(const std::string& text) {
  if (g_stopping) return;
  QMessageBox::warning(parent_, Caption(), QString::fromStdString(text));
}

std::optional<std::string> CQuestionBoxes::ChooseFolder(const std::string& title) {
  if (g_stopping) return IQuestionPort::ChooseFolder(title);
  const QString folder =
      QFileDialog::getExistingDirectory(parent_, QString::fromStdString(title));
  // A dismissed dialog gives an empty string, reported as no choice.
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}

}  // namespace tressil
