#pragma once
// Ports that answer no and report nothing, for benchmarks that time the desk and not a box.
#include <string>

#include "document/Ports.h"

namespace tressil {

class NoPorts : public IMessagePort, public IQuestionPort {
 public:
  void AddMessage(int, const std::string&) override {}
  void ClearMessages() override {}
  bool AskYesNo(const std::string&) override { return false; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::No; }
  void ReportError(const std::string&) override {}
};

}  // namespace tressil
