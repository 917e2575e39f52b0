#pragma once
// A screen for the document's workflows: records what would be shown and answers the
// questions from queues the test fills.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/Ports.h"
#include "document/TressilDoc.h"

class CScreenRecorder : public tressil::IMessagePort, public tressil::IQuestionPort {
 public:
  struct Message {
    int icon;
    std::string text;
  };

  // The messages list as the user would see it, oldest first.
  std::vector<Message> messages;
  int clears = 0;
  std::vector<std::string> questions;
  std::vector<std::string> errors;
  std::deque<bool> yesNoAnswers;
  std::deque<tressil::Answer> yesNoCancelAnswers;
  // Folders the user picks, in order; nullopt cancels the folder dialog.
  std::deque<std::optional<std::string>> folders;
  std::vector<std::string> folderTitles;

  void AddMessage(int icon, const std::string& text) override {
    messages.push_back({icon, text});
  }
  void ClearMessages() override {
    messages.clear();
    ++clears;
  }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    if (yesNoAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
  }
  tressil::Answer AskYesNoCancel(const std::string& text) override {
    questions.push_back(text);
    if (yesNoCancelAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return tressil::Answer::Cancel;
    }
    auto a = yesNoCancelAnswers.front();
    yesNoCancelAnswers.pop_front();
    return a;
  }
  void ReportError(const std::string& text) override { errors.push_back(text); }
  std::optional<std::string> ChooseFolder(const std::string& title) override {
    folderTitles.push_back(title);
    if (folders.empty()) {
      ADD_FAILURE() << "unexpected folder dialog: " << title;
      return std::nullopt;
    }
    auto folder = folders.front();
    folders.pop_front();
    return folder;
  }

  void Reset() {
    messages.clear();
    clears = 0;
    questions.clear();
    errors.clear();
  }
};

// The day as its archive stores it: two days compare equal when their files would.
inline std::string Snapshot(tressil::CTressilDoc& doc) {
  return tressil::StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs);
}
