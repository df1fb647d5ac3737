// Small operations on byte strings.
#pragma once

#include <string>
#include <vector>

/// Replaces every `pattern`; a replacement is not searched again, and an empty pattern matches nowhere.
void string_replace_all(std::string& text, const std::string& pattern, const std::string& replacement);

/// The pieces between separators; a trailing separator gives no empty last piece.
std::vector<std::string> strSplit(const std::string& text, char separator);

bool startsWith(const std::string& text, const std::string& prefix);
std::string lastPathComponent(const std::string& path);

/// These remove blanks only, not tabs or line ends.
std::string trim(const std::string& text);
std::string lTrim(const std::string& text);
std::string rTrim(const std::string& text);

/// These convert ASCII letters only.
void toUpper(std::string& text);
void toLower(std::string& text);

/// `pattern` with its "%d" (or a padded form such as "%02d") replaced by `number`; anything else in it stands as it is.
std::string formatNumber(const std::string& pattern, int number);
