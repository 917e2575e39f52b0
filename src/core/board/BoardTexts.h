#pragma once
// The court board page's texts: one table, keyed by name, French beside each key. A language
// pack translates them (its "Board" context); the page and the HTML drawn without a script
// both take them from here, through the board's JSON or the page itself.
#include <string>
#include <vector>

namespace tressil {

struct BoardText {
  const char* key;
  const char* french;  // "%s" stands for an argument the page fills in, in order
};
// Every text of the page; "langue" is the language's code.
const std::vector<BoardText>& BoardTexts();

// The French text of `key`, "" for an unknown key.
const char* BoardFrench(const std::string& key);
// The text of `key` in the desk's language (its pack's, when it takes the same %s as the
// French), else the French; "" for an unknown key.
std::string BoardTextOf(const std::string& key);

// Every text in the desk's language as a JSON object, key to text.
std::string BoardTextsJson();

}  // namespace tressil
