// The timetable Floyd passes, one composition at a time: the form the
// program's threaded passes are checked against, and the pass loop both
// share.
#include "timetable_paths/floyd_horaire.h"

#include "model/classes_modes.h"
#include "model/heures.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "timetable_paths/compositions_horaires.h"
#include "timetable_paths/enregistrements_chemins.h"

namespace {

std::string Nombre(int64_t n) { return StrDouble(static_cast<double>(n)); }

// An accepted composition written into slot 1 of (i, j): a new record for
// a pair without a path, none for the reserved index 2.
int Retient(TModele& m, const TEnregistrementChemin& L, const TEnregistrementChemin& R, const TComposition& c,
            int32_t i, int32_t j, int32_t k) {
  TCheminsHoraires& h = m.CheminsHoraires;
  int32_t& meilleur = m.TablesHoraires.pCheMin(i, j, 1);
  // Index 2 takes no write and returns 0, so such a pair never counts as a change that would call
  // for another pass.
  if (meilleur == 2) return 0;
  // A value of 1 marks a pair with no path yet: the composition goes into a fresh record whose
  // index replaces the 1 in slot 1, so record 1 itself is never written.
  if (meilleur == 1) meilleur = NouvelEnregistrementChemin(h);
  EcritComposition(m, h.EnregistrementsChemins[meilleur], L, R, c, i, j, k);
  return 1;
}


}  // namespace

void EcritComposition(const TModele& m, TEnregistrementChemin& cible, const TEnregistrementChemin& L,
                      const TEnregistrementChemin& R, const TComposition& c, int32_t i, int32_t j, int32_t k) {
  // The path is the left part followed by the right part through k. Costs, waits and changes add
  // up, the first train comes from L and the last from R, and the times come from c through
  // HeureBornee, which throws TDepassementHeures rather than let a time leave 16 bits.
  cible.Valeur = L.Valeur + R.Valeur;
  cible.HeureDepart = HeureBornee(c.Depart);
  cible.HeureArrivee = HeureBornee(c.Arrivee);
  cible.ModeChemin = CombineModes(m, L.ModeChemin, R.ModeChemin);
  cible.TempsCorrespondances = c.Attente + L.TempsCorrespondances + R.TempsCorrespondances;
  cible.NoeudDe = static_cast<int16_t>(i);
  cible.NoeudVers = static_cast<int16_t>(j);
  cible.PremierTrain = L.PremierTrain;
  cible.DernierTrain = R.DernierTrain;
  cible.NbChangements = static_cast<int16_t>(L.NbChangements + c.Changement + R.NbChangements);
  // The connection list is reset to k alone, at the composition's connection time, before
  // FusionnePointsCorrespondance merges in the parts' own points, so nothing the target held
  // before survives in it.
  cible.HeuresCorrespondance = {HeureBornee(c.Point), 0, 0, 0};
  cible.NoeudsCorrespondance = {static_cast<int16_t>(k), 0, 0, 0};
  FusionnePointsCorrespondance(cible, L, R);
}

// Each pass runs etape through every k, alternately from 1 to n and from n down to 1. Passes
// repeat until one writes nothing, so the count returned includes that last quiet pass: a run
// whose first pass writes and whose second does not returns 2.
int32_t EnchaineePassesFloydHoraires(TModele& m, bool arrivee, const TEtapeFloydHoraire& etape) {
  const int32_t n = m.NbNoeuds;
  const std::string hhmm = StrDouble(ConvertitMinutesEnHhmm(m.HeureReference));
  AfficheTempsDeCalcul(m, n, 0, "");
  int32_t passe = 0;
  bool croissant = false;
  bool change;
  do {
    change = false;
    ++passe;
    int64_t ecrits = 0, precedent = 0;
    std::string texte = "pas de chemins modifiés";
    croissant = !croissant;
    for (int32_t pas = 1; pas <= n; ++pas) {
      const int32_t k = croissant ? pas : n - pas + 1;
      // position only places the progress display: it is k on a rising pass and n - k on a falling
      // one, so a falling pass reports 0 to n - 1 (with n = 10, k = 10 gives 0).
      const int32_t position = croissant ? k : n - k;
      // precedent is set to ecrits just before each step, so the difference here is what the step
      // through the previous k wrote. The label joins the total, that k's node name cut to 20
      // characters and the difference; a step that writes nothing leaves the last text of the pass
      // in place.
      if (ecrits != precedent) {
        const int32_t avant = croissant ? k - 1 : k + 1;
        const std::string nom = Gauche(m.Noeuds[static_cast<std::size_t>(avant)].Nom, 20);
        const std::string d = Nombre(ecrits - precedent);
        texte = Nombre(ecrits) + " chemins changés\rpour k = " + nom + "\r" +
                (arrivee ? d + " changements" : "(" + d + " changements)");
      }
      if (position > 1 && position < n) {
        const std::string libelle =
            arrivee ? Nombre(passe) + " éme calcul des chemins avec horaires TC arrivant avant" + hhmm + " (hhmm)" + texte
                    : Nombre(passe) + " éme calcul des chemins avec horaires partant après " + hhmm + " (hhmm)" + texte;
        AfficheTempsDeCalcul(m, n, position, libelle);
      }
      if (arrivee) AfficheProgression(m, n, position, "Floyd horaires contrainte arrivée (" + Nombre(passe) + ")...");
      precedent = ecrits;
      const int64_t faits = etape(k, passe);
      if (faits > 0) change = true;
      ecrits += faits;
    }
    AfficheTempsDeCalcul(m, n, n, "");
  } while (change);
  return passe;
}

int32_t CalculeFloydHorairesDepartSimple(TModele& m) {
  TCheminsHoraires& h = m.CheminsHoraires;
  auto& slots = m.TablesHoraires.pCheMin;
  const auto& nb = h.NbCheminsParPaire;
  const int32_t n = m.NbNoeuds;
  return EnchaineePassesFloydHoraires(m, false, [&](int32_t k, int32_t) {
    int64_t ecrits = 0;
    for (int32_t i = 1; i <= n; ++i) {
      // Under the departure constraint only slot 1 of (i, k) is composed. A value of 1 or 2 gives
      // no usable left part, so origin i is skipped for this k.
      if (slots(i, k, 1) <= 2) continue;
      const int32_t gauche = slots(i, k, 1);
      for (int32_t j = 1; j <= n; ++j) {
        for (int32_t p = 1; p <= nb(k, j); ++p) {
          const TEnregistrementChemin L = h.EnregistrementsChemins[gauche];
          const TEnregistrementChemin R = h.EnregistrementsChemins[slots(k, j, p)];
          // B is read again for every slot of (k, j), so each candidate is tested against the best
          // written so far, including one written from an earlier slot through the same k.
          const TEnregistrementChemin& B = h.EnregistrementsChemins[slots(i, j, 1)];
          TComposition c;
          if (!ComposeDepart(m, CoteDe(m, L), CoteDe(m, R), B.HeureArrivee, m.HeureReference, i == j, c)) continue;
          ecrits += Retient(m, L, R, c, i, j, k);
        }
      }
    }
    return ecrits;
  });
}

int32_t CalculeFloydHorairesArriveeSimple(TModele& m) {
  TCheminsHoraires& h = m.CheminsHoraires;
  auto& slots = m.TablesHoraires.pCheMin;
  const auto& nb = h.NbCheminsParPaire;
  const int32_t n = m.NbNoeuds;
  return EnchaineePassesFloydHoraires(m, true, [&](int32_t k, int32_t) {
    int64_t ecrits = 0;
    for (int32_t i = 1; i <= n; ++i) {
      for (int32_t j = 1; j <= n; ++j) {
        // Under the arrival constraint every slot of (i, k) meets every slot of (k, j), and none
        // is tried unless slot 1 of (k, j) holds a path.
        if (slots(k, j, 1) <= 2) continue;
        for (int32_t p = 1; p <= nb(i, k); ++p) {
          for (int32_t q = 1; q <= nb(k, j); ++q) {
            const TEnregistrementChemin L = h.EnregistrementsChemins[slots(i, k, p)];
            const TEnregistrementChemin R = h.EnregistrementsChemins[slots(k, j, q)];
            const int32_t b = slots(i, j, 1);
            const TEnregistrementChemin& B = h.EnregistrementsChemins[b];
            TComposition c;
            if (!ComposeArrivee(m, CoteDe(m, L), CoteDe(m, R), B.HeureDepart, B.HeureArrivee, b == 1, m.HeureReference,
                                i == j, c))
              continue;
            ecrits += Retient(m, L, R, c, i, j, k);
          }
        }
      }
    }
    return ecrits;
  });
}
