// What the cleanings share to ask the user: the Yes/No question and the
// numbers written in it as plain numbers in the user's locale.
#pragma once

#include <string>

#include "model/modele.h"

namespace nettoyage {

inline const char* const kQuestionDemander = "Voulez-vous demander l'accord avant de supprimer ?";

// True for "Oui"; the text stays in Message.
inline bool Question(TModele& m, const std::string& texte, const char* titre) {
  m.Message = texte;
  return m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Question, titre) == TReponse::Oui;
}

inline std::string Nombre(const TModele& m, double v, bool simple = false) { return TexteLocal(m.Locale, v, simple); }

}  // namespace nettoyage
