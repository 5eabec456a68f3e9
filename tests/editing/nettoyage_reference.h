// The cleanings as plain loops over the one-at-a-time primitives: every
// pair of nodes compared, the arcs scanned for every node, the nodes for
// every arc, every pair of arcs compared and the tail shifted at each
// removal. The fast cleanings must leave exactly what these leave.
#pragma once

#include <string>

#include "editing/primitives_graphe.h"
#include "editing/renumerotation_noeuds.h"
#include "model/modele.h"
#include "platform/locale_nombres.h"
#include "platform/texte.h"

namespace reference {

// Puts the text in m.Message, then shows it with Yes/No buttons and the question icon; the result
// is true only for Oui, so any other reply counts as No.
inline bool Question(TModele& m, const std::string& texte, const char* titre) {
  m.Message = texte;
  return m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Question, titre) == TReponse::Oui;
}

// Formats a number with the model's locale; simple is passed through unchanged.
inline std::string N(const TModele& m, double v, bool simple = false) { return TexteLocal(m.Locale, v, simple); }

// One node as a tab-separated line: name, code, population, then X, Y and Z in the simple form;
// with a comma as decimal separator, X = 1.5 reads 1,5.
inline std::string Ligne(const TModele& m, const TNoeud& n) {
  return n.Nom + "\t" + N(m, n.Code) + "\t" + N(m, n.Population) + "\t" + N(m, n.X, true) + "\t" + N(m, n.Y, true) +
         "\t" + N(m, n.Z, true);
}

// The value records follow one removal: `supprime` handed to `garde` (0:
// gone for good), then every index above it lowered.
inline void ValeursApres(TModele& m, int32_t supprime, int32_t garde) {
  // Called after SupprimeNoeud, so NbNoeuds + 1 is the node count before the removal.
  TRenumerotationNoeuds r;
  r.NbAncien = m.NbNoeuds + 1;
  r.NbSupprimes = 1;
  r.Nouveau.resize(static_cast<std::size_t>(r.NbAncien) + 1);
  for (int32_t v = 1; v <= r.NbAncien; ++v) {
    // The removed slot first becomes garde, then everything above supprime drops by one. Example
    // with four old nodes, supprime 1, garde 3: 1 -> 3 -> 2, 2 -> 1, 3 -> 2, 4 -> 3, so the kept
    // node is found in its new slot. With garde 0 the removed slot maps to 0.
    const int32_t w = v == supprime ? garde : v;
    r.Nouveau[v] = w > supprime ? w - 1 : w;
  }
  RenumeroteValeurs(m, r);
}

// RemplaceNoeudDansArcs gets both indices while both nodes still stand; the value records follow
// only after the removal, since ValeursApres reads the already lowered count.
inline void SupprimeDouble(TModele& m, int32_t garde, int32_t supprime) {
  RemplaceNoeudDansArcs(m, garde, supprime);
  SupprimeNoeud(m, supprime);
  ValeursApres(m, supprime, garde);
  ++m.Eliminations.NbNoeudsDoubles;
}

// Compares every pair i < j by code with ==, so 0.0 and -0.0 count as one code. A Non to the first
// question leaves the pair. Equal name, population and coordinates remove j without a second
// question; otherwise the second question's Oui removes i and its Non removes j.
inline void ElimineNoeudsDoubles(TModele& m) {
  const char* t = "Erreur dans le fichier des noeuds";
  m.Eliminations.NbNoeudsDoubles = 0;
  int32_t i = 1;
  // NbNoeuds is read on each pass because removals shrink it.
  while (i <= m.NbNoeuds - 1) {
    AfficheProgression(m, m.NbNoeuds, i, "Elimination des noeuds doubles...");
    bool iSupprime = false;
    int32_t j = i + 1;
    while (j <= m.NbNoeuds) {
      if (m.Noeuds[j].Code != m.Noeuds[i].Code) {
        ++j;
        continue;
      }
      if (!Question(m, "Noeud double : " + m.Noeuds[j].Nom + "\nVoulez-vous le supprimer ?", t)) {
        ++j;
        continue;
      }
      const TNoeud& a = m.Noeuds[i];
      const TNoeud& b = m.Noeuds[j];
      if (a.Nom == b.Nom && a.Population == b.Population && a.X == b.X && a.Y == b.Y && a.Z == b.Z) {
        // j is not advanced: the node that followed has moved into slot j and must still be
        // compared with i.
        SupprimeDouble(m, i, j);
        continue;
      }
      const std::string texte = "Le code est identique mais certains paramètres diffèrent : \n\n" + Ligne(m, a) +
                                "\n" + Ligne(m, b) +
                                "\n\nOui pour supprimer la première ligne ?\nNon pour supprimer la seconde ligne ?";
      if (!Question(m, texte, t)) {
        SupprimeDouble(m, i, j);
        continue;
      }
      // The kept node j is mapped to j - 1 by ValeursApres; i is not advanced, so the node now in
      // slot i is compared from i + 1 onward.
      SupprimeDouble(m, j, i);
      iSupprime = true;
      break;
    }
    if (!iSupprime) ++i;
  }
}

// A node is isolated when no arc names its code at either end; indices are not consulted. The
// switch question comes once, right after the first node question; a Non to it removes that first
// node and every later isolated node, whatever the node answer was.
inline void ElimineNoeudsIsoles(TModele& m) {
  const char* t = "Erreur dans le fichier des noeuds";
  m.Eliminations.NbNoeudsIsoles = 0;
  bool demande = true, pose = false;
  for (int32_t i = 1; i <= m.NbNoeuds;) {
    AfficheProgression(m, m.NbNoeuds, i, "Elimination des noeuds isolés...");
    bool isole = true;
    for (int32_t k = 1; k <= m.NbArcs && isole; ++k)
      if (m.Arcs[k].dblCodeDe == m.Noeuds[i].Code || m.Arcs[k].dblCodeVers == m.Noeuds[i].Code) isole = false;
    if (!isole) {
      ++i;
      continue;
    }
    bool oui = false;
    if (demande) {
      oui = Question(m, "Noeud isolé : \n\n" + Ligne(m, m.Noeuds[i]) + "\n\nVoulez-vous le supprimer ?", t);
      if (!pose) {
        pose = true;
        if (!Question(m, "Voulez-vous demander l'accord avant de supprimer ?", t)) demande = false;
      }
    }
    if (!demande || oui) {
      SupprimeNoeud(m, i);
      // Records that named the removed node get index 0.
      ValeursApres(m, i, 0);
      ++m.Eliminations.NbNoeudsIsoles;
    } else {
      ++i;
    }
  }
}

// There is no once-only flag here: each loop that is asked about is followed by the switch
// question, until a Non turns asking off. A loop is an arc whose two codes compare equal.
inline void ElimineBoucles(TModele& m) {
  const char* t = "Erreur dans le fichier des arcs";
  m.Eliminations.NbBoucles = 0;
  bool demande = true;
  for (int32_t i = 1; i <= m.NbArcs;) {
    AfficheProgression(m, m.NbArcs, i, "Elimination des boucles du graphe...");
    const TArc& a = m.Arcs[i];
    if (a.dblCodeDe != a.dblCodeVers) {
      ++i;
      continue;
    }
    bool oui = false;
    if (demande) {
      oui = Question(m, "Boucle : de  " + N(m, a.dblCodeDe) + " à " + N(m, a.dblCodeVers) + "\n\nVoulez-vous la supprimer ?", t);
      if (!Question(m, "Voulez-vous demander l'accord avant de supprimer ?", t)) demande = false;
    }
    if (!demande || oui) {
      // i stays put because the next arc moves into slot i, which is how a loop right after a
      // removed one is also removed without being asked.
      SupprimeArc(m, i);
      ++m.Eliminations.NbBoucles;
    } else {
      ++i;
    }
  }
}

// An arc stays when some node carries each of its codes; a code found on two nodes still counts as
// present. The switch question comes before the first disconnected arc's own question and only
// there; SupprimeArcsSansDemander skips it and every per-arc question. The count is shown at the
// end, even when it is zero.
inline void SupprimeArcsDeconnectes(TModele& m) {
  m.Eliminations.NbArcsDeconnectes = 0;
  bool demande = true, pose = false;
  if (m.SupprimeArcsSansDemander) pose = true, demande = false;
  for (int32_t i = 1; i <= m.NbArcs;) {
    AfficheProgression(m, m.NbArcs, i, "Suppression des arcs déconnectés...");
    const TArc& a = m.Arcs[i];
    bool de = false, vers = false;
    // Scanning stops once both ends are found.
    for (int32_t k = 1; k <= m.NbNoeuds && !(de && vers); ++k) {
      de |= m.Noeuds[k].Code == a.dblCodeDe;
      vers |= m.Noeuds[k].Code == a.dblCodeVers;
    }
    if (de && vers) {
      ++i;
      continue;
    }
    if (!pose) {
      pose = true;
      demande = Question(m, "Voulez-vous demander l'accord avant de supprimer ?", "Arc déconnecté");
    }
    bool oui = false;
    if (demande)
      oui = Question(m,
                     "Arc déconnecté : \n\n" + N(m, a.dblCodeDe) + "\t" + N(m, a.dblCodeVers) + "\t" + N(m, a.Mode) +
                         "\t" + N(m, a.Longueur, true) + "\t" + N(m, a.Temps, true) + "\n\nVoulez-vous le supprimer ?",
                     "Erreur dans le fichier des arcs");
    if (!demande || oui) {
      SupprimeArc(m, i);
      ++m.Eliminations.NbArcsDeconnectes;
    } else {
      ++i;
    }
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, "Suppression des arcs déconnectés...");
  m.Message = "Nombre d'arcs déconnectés supprimés : " + std::to_string(m.Eliminations.NbArcsDeconnectes);
  m.Plateforme.MsgBox(m.Message, TBoutons::OK);
}

// Asks nothing: each arc with a nonzero mode removes every later arc of the same mode joining the
// same two codes in either direction. A mode-0 arc is never removed either, since its partner
// would need mode 0 too.
inline void ElimineArcsDoubles(TModele& m) {
  int32_t elimines = 0;
  for (int32_t i = 1; i <= m.NbArcs - 1; ++i) {
    if (m.Arcs[i].Mode == 0) continue;
    for (int32_t j = i + 1; j <= m.NbArcs;) {
      const TArc& a = m.Arcs[i];
      const TArc& b = m.Arcs[j];
      const bool double_ = b.Mode == a.Mode && ((b.dblCodeDe == a.dblCodeDe && b.dblCodeVers == a.dblCodeVers) ||
                                                (b.dblCodeDe == a.dblCodeVers && b.dblCodeVers == a.dblCodeDe));
      if (!double_) {
        ++j;
        continue;
      }
      // Each later arc moves down one place with the fields SupprimeArc carries.
      for (int32_t p = j; p < m.NbArcs; ++p) {
        TArc& d = m.Arcs[p];
        const TArc& s = m.Arcs[p + 1];
        d.dblCodeDe = s.dblCodeDe, d.dblCodeVers = s.dblCodeVers, d.Mode = s.Mode, d.Longueur = s.Longueur;
        d.Temps = s.Temps, d.HeureDepart = s.HeureDepart, d.HeureArrivee = s.HeureArrivee, d.IndiceDe = s.IndiceDe;
        d.IndiceVers = s.IndiceVers, d.Jours = s.Jours, d.NumeroLigne = s.NumeroLigne, d.Capacite = s.Capacite;
        d.NumeroMission = s.NumeroMission, d.Retenu = s.Retenu, d.ErreurHoraire = s.ErreurHoraire;
      }
      // The last slot is dropped and j is not advanced, since the arc now in slot j has not been
      // checked yet.
      --m.NbArcs;
      m.Arcs.resize(static_cast<std::size_t>(m.NbArcs) + 1);
      ++elimines;
    }
  }
  m.Eliminations.NbArcsDoubles = elimines;
  // The count is formatted by StrDouble before the fixed text.
  m.Message = StrDouble(elimines) + "  arc(s) a(ont) été éliminé(s)";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information, "Résultat du traitement");
}

}  // namespace reference
