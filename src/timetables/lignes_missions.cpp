/*
 * Writes arc records as fixed-column mission lines and finds the record behind such a line again:
 * by its text, by its stored key, or by its list position together with the train numbers the
 * dialog recorded. Each reader first takes the current mode, and all of them look records up by
 * key through TIndexHoraires. Small helpers find a record's line in the link timetable, count a
 * line's neighbours, select the whole list and measure a leg across midnight.
 */
#include "timetables/lignes_missions.h"

#include <algorithm>

#include "model/modele.h"
#include "platform/texte.h"
#include "timetables/index_horaires.h"
#include "timetables/lignes_horaires.h"

namespace {

constexpr int32_t kMinutesJourLignes = 1440;

}  // namespace

std::string NomNoeud10(const TModele& m, int32_t i) {
  return TexteFixe(i >= 1 && i <= m.NbNoeuds ? std::string_view(m.Noeuds[i].Nom) : std::string_view(), 10);
}

std::string FormateLigneMission(const TModele& m, int32_t i) {
  const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
  std::string duree = TexteDieses(a.Temps);
  // The duration is left-aligned and padded to four characters, so the origin code starts at
  // column 20.
  if (duree.size() < 4) duree.append(4 - duree.size(), ' ');
  return TexteHeure(a.HeureDepart) + "  " + TexteHeure(a.HeureArrivee) + "  " + duree + " " +
         FormatNombre(a.dblCodeDe, "0000000000") + " " + FormatNombre(a.dblCodeVers, "0000000000") + "  " +
         NomNoeud10(m, a.IndiceDe) + "  " + NomNoeud10(m, a.IndiceVers);
}

TLigneHoraire LigneMission(const TModele& m, int32_t i) {
  return TLigneHoraire{FormateLigneMission(m, i), CleArc(m.Arcs[static_cast<std::size_t>(i)]), false};
}

int32_t LitLigneMission(TModele& m, const std::string& ligne) {
  PrendModeCourant(m);
  int16_t depart = 0, arrivee = 0;
  if (!LitHeuresLigne(ligne, depart, arrivee)) return 0;
  // The codes are read back from columns 20 and 31, ten characters each.
  const double de = Val(SousChaine(ligne, 20, 10)), vers = Val(SousChaine(ligne, 31, 10));
  return TrouveArcHoraire(m, TCleArc{de, vers, m.ModeCourant.Code, depart, arrivee});
}

int32_t LitLigneMission(TModele& m, const TLigneHoraire& ligne) {
  PrendModeCourant(m);
  return TrouveArcHoraire(m, ligne.Cle);
}

int32_t LitLigneMission(TModele& m, int position, std::span<const int32_t> exclus) {
  PrendModeCourant(m);
  const TEtatMissions& e = m.Missions.frmMissions;
  const auto& lignes = e.ListeMissions.Lignes;
  if (position < 0 || position >= static_cast<int>(lignes.size())) return 0;
  const auto i = static_cast<std::size_t>(position);
  // Train numbers are checked only when the dialog recorded one for each line.
  const bool numeros = e.NumerosTrains.size() == lignes.size();
  for (const int32_t k : TIndexHoraires::Prend(m).ParCle(lignes[i].Cle)) {
    if (numeros && m.Arcs[k].NumeroLigne != e.NumerosTrains[i]) continue;
    // Skipping exclus lets repeated calls for lines of one key reach distinct records.
    if (std::find(exclus.begin(), exclus.end(), k) == exclus.end()) return k;
  }
  return 0;
}

int LigneHoraireDeArc(TModele& m, int32_t k) {
  const auto& lignes = m.Horaires.HorairesArcs.ListeHoraires.Lignes;
  // The scan runs from the end, so the last matching line wins.
  for (auto i = lignes.size(); i-- > 0;)
    if (LigneMontreArc(m, lignes[i], k)) return static_cast<int>(i);
  return -1;
}

bool CompteArcsMissionAdjacents(TModele& m, const std::string& ligne) {
  const TArc a = m.Arcs[static_cast<std::size_t>(LitLigneMission(m, ligne))];
  int nombre = 0;
  const int n = static_cast<int>(m.Missions.frmMissions.ListeMissions.Lignes.size());
  for (int k = 0; k < n; ++k) {
    // Each list line is read back by position and counts when an end of its arc meets an end of
    // the line's arc.
    const TArc& b = m.Arcs[static_cast<std::size_t>(LitLigneMission(m, k))];
    if (b.IndiceDe == a.IndiceDe || b.IndiceVers == a.IndiceVers || a.IndiceDe == b.IndiceVers ||
        a.IndiceVers == b.IndiceDe)
      ++nombre;
  }
  return nombre > 2;
}

void SelectionneTousHorairesMission(TModele& m) {
  auto& lignes = m.Missions.frmMissions.ListeMissions.Lignes;
  for (const TLigneHoraire& l : lignes)
    if (l.Selectionnee) return;
  for (TLigneHoraire& l : lignes) l.Selectionnee = true;
}

int32_t DureeTrajet(const TArc& a) {
  const int32_t d = a.HeureArrivee - a.HeureDepart;
  // A leg from 1430 to 20 gives -1410, plus 1440: 30 minutes.
  return d < 0 ? d + kMinutesJourLignes : d;
}
