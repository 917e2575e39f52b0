#pragma once
#include <string>
#include <string_view>

namespace tressil {

// A day's date as the desk shows it in its language ("Samedi 19/06/2010" is "Samstag
// 19.06.2010" in German): the French weekday Plandor writes translated, a last word
// "DD/MM/YYYY" written as the language writes dates (string 530). Files and the fields the
// user types keep "DD/MM/YYYY"; any other text is shown as it is.
std::string ShownDate(std::string_view date);

}  // namespace tressil
