#include "export/morceaux_dxf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "export/enregistrement_dxf.h"
#include "export/entites_dxf.h"
#include "export/fichier_dxf.h"
#include "model/ecrivains.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

struct TPt {
  float x, y;
};

// The first two value records of each node, in record order (0: none),
// built once per drawing: each cut then finds its two records in a few
// steps, where a search from the table's start for every arc would take
// NbArcs x NbNoeuds steps on a full redraw.
void ConstruitIndex(TModele& m) {
  TExportDXF& x = m.ExportDXF;
  const auto& v = m.Valeurs.ValeursNoeuds;
  x.RangValeurNoeud.assign(2 * (static_cast<size_t>(std::max(m.NbNoeuds, 0)) + 1), 0);
  // Only the records that exist are read: the table may be shorter than the
  // node count (no value shown yet, nodes added since).
  const int32_t dernier = std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(v.size()) - 1);
  for (int32_t k = 1; k <= dernier; ++k) {
    const int32_t n = v[k].Indice;
    if (n < 1 || n > m.NbNoeuds) continue;
    int32_t* p = &x.RangValeurNoeud[2 * static_cast<size_t>(n)];
    if (p[0] == 0) p[0] = k;
    else if (p[1] == 0) p[1] = k;
  }
  x.IndexValeursAJour = true;
  x.MorceauxAuDernierIndex = m.DessinArcs.NbMorceauxArcs;
}

float ValeurDuRang(const TModele& m, int32_t k) {
  const auto& v = m.Valeurs.ValeursNoeuds;
  return k >= 0 && k < static_cast<int32_t>(v.size()) ? v[k].Valeur : 0.0f;
}

// The records of the two ends as a search from the table's start finds
// them: every record naming either end counts, a loop's record twice, and
// the search stops at the second count; the later of two records of one
// end then stands for it.
void ValeursDesExtremites(TModele& m, int32_t o, int32_t d, float& vo, float& vd) {
  TExportDXF& x = m.ExportDXF;
  const bool nouveauDessin = m.DessinArcs.NbMorceauxArcs < x.MorceauxAuDernierIndex;
  if (!x.IndexValeursAJour || nouveauDessin ||
      x.RangValeurNoeud.size() != 2 * (static_cast<size_t>(std::max(m.NbNoeuds, 0)) + 1))
    ConstruitIndex(m);
  auto rangs = [&x, &m](int32_t n) -> std::array<int32_t, 2> {
    if (n < 1 || n > m.NbNoeuds) return {0, 0};
    return {x.RangValeurNoeud[2 * static_cast<size_t>(n)], x.RangValeurNoeud[2 * static_cast<size_t>(n) + 1]};
  };
  int32_t ro = 0, rd = 0;
  if (o == d) {
    ro = rd = rangs(o)[0];
  } else {
    const auto po = rangs(o), pd = rangs(d);
    // The two earliest matches among both ends' first two records.
    struct TCoup {
      int32_t rang;
      bool origine;
    };
    TCoup coups[4];
    int nb = 0;
    for (int32_t r : po)
      if (r) coups[nb++] = {r, true};
    for (int32_t r : pd)
      if (r) coups[nb++] = {r, false};
    std::sort(coups, coups + nb, [](const TCoup& a, const TCoup& b) { return a.rang < b.rang; });
    for (int i = 0; i < nb && i < 2; ++i) (coups[i].origine ? ro : rd) = coups[i].rang;
  }
  vo = ValeurDuRang(m, ro);
  vd = ValeurDuRang(m, rd);
}

// The last class that holds v; 0 when none does.
int ClasseDe(const TModele& m, float v) {
  int c = 0;
  for (int i = 1; i <= m.Affichage.NbClasses && i <= kNbClassesMax; ++i)
    if (m.Affichage.Classes[i].BorneInf <= v && v < m.Affichage.Classes[i].BorneSup) c = i;
  return c;
}

void Enregistre(TModele& m, TPt a, TPt b, int classe) {
  TSegmentDXF g;
  g.Plan = static_cast<int16_t>(classe);
  g.IndiceCouleur = classe;
  g.XDe = a.x, g.YDe = a.y;
  g.XVers = b.x, g.YVers = b.y;
  g.Epaisseur = m.DialoguesAffichage.TraceArcs.EpaisseurArcsDXF;
  m.ExportDXF.MorceauxArcs.push_back(g);
  m.DessinArcs.NbMorceauxArcs += 1;
}

// a + t (b - c), each operation in single precision.
TPt Avance(TPt a, float t, TPt b, TPt c) {
  const float dx = b.x - c.x, dy = b.y - c.y;
  const float px = t * dx, py = t * dy;
  return {a.x + px, a.y + py};
}

}  // namespace

void TraceArcCouleursClasses(TModele& m, int32_t origine, int32_t destination) {
  auto& morceaux = m.ExportDXF.MorceauxArcs;
  morceaux.resize(static_cast<size_t>(std::max(0.0, m.DessinArcs.NbMorceauxArcs)) + 1);
  const TNoeud& no = NoeudOuVide(m, origine);
  const TNoeud& nd = NoeudOuVide(m, destination);
  const TPt o{no.X, no.Y}, d{nd.X, nd.Y};
  const float sx = d.x + o.x, sy = d.y + o.y;
  const TPt mi{sx / 2, sy / 2};
  float vo = 0, vd = 0;
  ValeursDesExtremites(m, origine, destination, vo, vd);
  const auto& cl = m.Affichage.Classes;
  const int co = ClasseDe(m, vo), cd = ClasseDe(m, vd);
  const int pas = std::abs(cd - co);
  if (pas == 0) {
    Enregistre(m, o, mi, co);
    Enregistre(m, d, mi, co);
  } else if (pas == 1) {
    const bool monte = cl[co].BorneSup == cl[cd].BorneInf;
    const float b = monte ? cl[cd].BorneInf : cl[co].BorneInf;
    const float vm = static_cast<float>((static_cast<double>(vo) + vd) / 2);
    const float h = static_cast<float>((static_cast<double>(vd) - vo) / 2);
    const float ecart = b - vm;
    const float s = ecart / h;
    const bool avant = vm < b;
    if (monte == avant) {
      // The midpoint shares the origin's class: the crossing lies in the
      // destination half.
      const TPt p = Avance(mi, s, d, mi);
      Enregistre(m, o, mi, co);
      Enregistre(m, p, mi, co);
      if (monte) Enregistre(m, d, p, cd);
      else Enregistre(m, p, d, cd);
    } else {
      const TPt p = Avance(mi, s, mi, o);
      Enregistre(m, d, mi, cd);
      Enregistre(m, p, mi, cd);
      if (monte) Enregistre(m, p, o, co);
      else Enregistre(m, o, p, co);
    }
  } else if (pas <= 3) {
    const bool depuisOrigine = co < cd;
    const TPt l = depuisOrigine ? o : d, hh = depuisOrigine ? d : o;
    const int cL = depuisOrigine ? co : cd, cH = depuisOrigine ? cd : co;
    const float vl = depuisOrigine ? vo : vd, vh = depuisOrigine ? vd : vo;
    const float ecart = static_cast<float>(static_cast<double>(vh) - vl);
    float bornes[3];
    int nb = 0;
    bornes[nb++] = cl[cL].BorneSup;
    if (pas == 3) bornes[nb++] = cl[cL + 1].BorneSup;
    bornes[nb++] = cl[cH].BorneInf;
    TPt precedent = l;
    for (int j = 0; j < nb; ++j) {
      const float t = (bornes[j] - vl) / ecart;
      const TPt p = Avance(l, t, hh, l);
      Enregistre(m, precedent, p, cL + j);
      precedent = p;
    }
    Enregistre(m, precedent, hh, cH);
  }
}

namespace {

// A mode's name as a part of a file name: no blank, no folder separator,
// none of the characters other systems refuse in a name.
std::string PartieNomFichier(const std::string& nom) {
  constexpr std::string_view kRefuses = " /\\:*?\"<>|";
  std::string r = SansBlancsFin(nom);
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || kRefuses.find(c) != std::string_view::npos) c = '_';
  return r;
}

}  // namespace

std::string NomFichierArcsDuModeDXF(const TModele& m, const std::string& dernier, const std::string& nomMode) {
  const std::filesystem::path chemin(dernier);
  std::string base = chemin.stem().string();
  std::string extension = chemin.extension().string();
  if (extension.empty()) extension = ".dxf";
  // The longest mode's part ending the name, so that "Bus 15" is not taken
  // for a name ending in "5".
  std::size_t retire = 0;
  for (int k = 1; k <= kNbModes; ++k) {
    const std::string partie = PartieNomFichier(m.TableModes[k].Nom);
    if (partie.empty() || partie.size() > base.size() || partie.size() <= retire) continue;
    if (base.compare(base.size() - partie.size(), partie.size(), partie) != 0) continue;
    if (base.size() == partie.size()) retire = partie.size();
    else if (base[base.size() - partie.size() - 1] == '_') retire = partie.size() + 1;
  }
  base.resize(base.size() - retire);
  const std::string mode = PartieNomFichier(nomMode);
  if (mode.empty()) {
    if (base.empty()) return dernier;
  } else {
    base = base.empty() ? mode : base + "_" + mode;
  }
  return (chemin.parent_path() / (base + extension)).string();
}

bool EcritArcsCouleursNoeudsDXF(TModele& m, const std::string& nomMode) {
  TExportDXF& x = m.ExportDXF;
  // The values may change before the next drawing: the index is built anew.
  x.IndexValeursAJour = false;
  if (!ChoisitFichierDXF(m, NomFichierArcsDuModeDXF(m, x.SortieDXF.NomFichier, nomMode))) return false;
  const std::string nom = x.FichierDXF;
  TFichierSortie f(nom);
  if (!f.Ouvert()) return SignaleEchecEcriture(m, nom, f.Raison());
  EcritEnregistrementDXF(f, {"0", "SECTION", "2", "ENTITIES"});
  const int32_t nb = static_cast<int32_t>(
      std::min<double>(std::llround(std::max(0.0, m.DessinArcs.NbMorceauxArcs)), double(x.MorceauxArcs.size()) - 1));
  const std::string message = "Ecrit les arcs aux couleurs des noeuds en DXF...";
  AfficheProgression(m, nb, 1, message);
  for (int32_t i = 1; i <= nb; ++i) {
    AfficheProgression(m, nb, i, message);
    const TSegmentDXF& g = x.MorceauxArcs[i];
    EcritPolyligneDXF(f, g, {NombreDXF(g.XDe), NombreDXF(g.YDe), SimpleDXF(g.ZDe)},
                      {NombreDXF(g.XVers), NombreDXF(g.YVers), SimpleDXF(g.ZVers)});
  }
  AfficheProgression(m, nb, nb, message);
  EcritEnregistrementDXF(f, {"0", "ENDSEC"});
  EcritEnregistrementDXF(f, {"0", "EOF"});
  if (!f.Termine()) return SignaleEchecEcriture(m, nom, f.Raison());
  return true;
}
