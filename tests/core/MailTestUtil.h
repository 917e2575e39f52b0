#pragma once
// Helpers shared by the mail tests.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "document/Ports.h"

// A plain base64 decoder, independent of the encoder under test. Skips CR and LF; returns
// "<bad>" on any other character outside the alphabet.
inline std::string DecodeBase64ForTest(const std::string& text) {
  static const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') break;
    const size_t v = alphabet.find(c);
    if (v == std::string::npos) return "<bad>";
    buffer = (buffer << 6) | static_cast<unsigned>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return out;
}

// Records what a workflow posts to the messages list (from any thread).
class RecordingMessagePort : public tressil::IMessagePort {
 public:
  void AddMessage(int icon, const std::string& text) override {
    std::lock_guard lock(mutex_);
    messages_.emplace_back(icon, text);
  }
  void ClearMessages() override {
    std::lock_guard lock(mutex_);
    messages_.clear();
  }
  std::vector<std::pair<int, std::string>> Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, std::string>> messages_;
};
