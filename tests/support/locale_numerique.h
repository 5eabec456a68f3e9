// Runs a piece of a test under a given C locale, as the Qt program does
// when it takes the locale from the environment, and puts the previous one
// back afterwards.
#pragma once

#include <charconv>
#include <clocale>
#include <string>

// The French locale the readers are tested under; ./test generates it.
inline constexpr const char* kLocaleFrancaise = "fr_FR.UTF-8";

class TLocaleNumerique {
 public:
  explicit TLocaleNumerique(const char* nom) : avant_(std::setlocale(LC_ALL, nullptr)) {
    installee_ = std::setlocale(LC_ALL, nom) != nullptr;
  }
  ~TLocaleNumerique() { std::setlocale(LC_ALL, avant_.c_str()); }
  TLocaleNumerique(const TLocaleNumerique&) = delete;
  TLocaleNumerique& operator=(const TLocaleNumerique&) = delete;
  bool Installee() const { return installee_; }

 private:
  std::string avant_;
  bool installee_ = false;
};

// A number's shortest exact text, the same whatever the locale.
inline std::string TexteExact(double valeur) {
  char t[32];
  const auto r = std::to_chars(t, t + sizeof t, valeur);
  return std::string(t, r.ptr);
}
inline std::string TexteExact(float valeur) {
  char t[32];
  const auto r = std::to_chars(t, t + sizeof t, valeur);
  return std::string(t, r.ptr);
}
