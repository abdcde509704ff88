// The centre text line that the intro and the ending write: its string and its font size.
#pragma once
#include <string>

namespace game {

// Text `number` of the current language; empty when the table has no such text.
std::string CurrentTextOrEmpty(int number);
// Puts a string into the game manager's middleText.
void SetMiddleText(const std::string& s);
float MiddleTextFontSize();
void SetMiddleTextFontSize(float size);
// Every two-character backslash-n becomes a line break.
std::string WithLineBreaks(const std::string& s);

}  // namespace game
