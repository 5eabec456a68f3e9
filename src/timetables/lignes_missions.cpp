#include "timetables/lignes_missions.h"

#include "model/modele.h"
#include "platform/texte.h"
#include "timetables/index_horaires.h"
#include "timetables/lignes_horaires.h"

namespace {

constexpr int32_t kMinutesParJour = 1440;

}  // namespace

std::string NomNoeud10(const TModele& m, int32_t i) {
  return TexteFixe(i >= 1 && i <= m.NbNoeuds ? std::string_view(m.Noeuds[i].Nom) : std::string_view(), 10);
}

std::string FormateLigneMission(const TModele& m, int32_t i) {
  const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
  std::string duree = TexteDieses(a.Temps);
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
  const double de = Val(SousChaine(ligne, 20, 10)), vers = Val(SousChaine(ligne, 31, 10));
  return TrouveArcHoraire(m, TCleArc{de, vers, m.ModeCourant.Code, depart, arrivee});
}

int32_t LitLigneMission(TModele& m, const TLigneHoraire& ligne) { return LitLigneHoraire(m, ligne); }

int32_t ArcDeLigneHoraire(TModele& m, const TLigneHoraire& ligne) {
  for (const int32_t k : TIndexHoraires::Prend(m).ParCle(ligne.Cle))
    if (ligne.Texte.starts_with(FormateLigneHoraire(m, k))) {
      PrendModeCourant(m);
      return k;
    }
  return LitLigneHoraire(m, ligne);
}

int LigneHoraireDeArc(TModele& m, int32_t k) {
  const auto& lignes = m.Horaires.HorairesArcs.ListeHoraires.Lignes;
  const TCleArc cle = CleArc(m.Arcs[static_cast<std::size_t>(k)]);
  const std::string texte = FormateLigneHoraire(m, k);
  int parCle = -1;
  for (auto i = lignes.size(); i-- > 0;) {
    if (!(lignes[i].Cle == cle)) continue;
    if (lignes[i].Texte.starts_with(texte)) return static_cast<int>(i);
    if (parCle < 0) parCle = static_cast<int>(i);
  }
  return parCle;
}

bool CompteArcsMissionAdjacents(TModele& m, const std::string& ligne) {
  const TArc a = m.Arcs[static_cast<std::size_t>(LitLigneMission(m, ligne))];
  int nombre = 0;
  for (const TLigneHoraire& l : m.Missions.frmMissions.ListeMissions.Lignes) {
    const TArc& b = m.Arcs[static_cast<std::size_t>(LitLigneMission(m, l))];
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
  return d < 0 ? d + kMinutesParJour : d;
}
