/*
 * Writes the working graph as TLP text: the node list, then the edge list, then one property block
 * per attribute. Every line goes through TTexteTLP to a single output file. Node and arc counts
 * are capped at the stored tables, whose entry 0 is unused. An arc with an end outside 1..NbNoeuds
 * is left out of the edge list and of every arc block, and the number left out is shown once the
 * file has been written.
 */
#include "export/graphe_tlp.h"

#include <string>
#include <string_view>

#include "model/arc_horaire.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

// " 12", "-3": the numbers of the node and edge lists.
std::string Signe(int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }
// ".5", "-.25", "12": numbers of the property blocks' keys and positions.
std::string Court(float v) { return TexteGeneral(v, true, '.', false); }
std::string Simple(float v) { return TexteGeneral(v, true); }
std::string Double(double v) { return TexteGeneral(v, false); }

// A quoted value with the TLP string escapes, so that a name holding a
// quote or a backslash reads back as it stands.
std::string Cite(std::string_view texte) {
  // Puts a backslash before each quote or backslash, so a"b becomes "a\"b".
  std::string s = "\"";
  for (char c : texte) {
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  s += '"';
  return s;
}

// Holds a reference to the file, so it must not outlive it.
class TTexteTLP {
 public:
  explicit TTexteTLP(TFichierSortie& f) : f_(f) {}
  void Ligne(const std::string& l) { f_.LigneOctets(l); }
  // Opens a property block. The caller writes its entries and the closing ")".
  void Entete(const char* type, const char* nom, const char* defautNoeud, const char* defautArc) {
    Ligne(std::string("(property  0 ") + type + " \"" + nom + "\"");
    Ligne(std::string("(default ") + Cite(defautNoeud) + " " + Cite(defautArc) + " )");
  }

 private:
  TFichierSortie& f_;
};

bool ArcRelie(const TModele& m, const TArc& a) {
  // Checks both ends against NbNoeuds.
  return a.IndiceDe >= 1 && a.IndiceDe <= m.NbNoeuds && a.IndiceVers >= 1 && a.IndiceVers <= m.NbNoeuds;
}

}  // namespace

bool EcritGrapheTLP(TModele& m, const std::string& chemin) {
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return SignaleEchecEcriture(m, chemin, f.Raison());
  TTexteTLP t(f);
  // An empty table gives -1, so the loops do not run.
  const int32_t nbNoeuds = std::min<int32_t>(m.NbNoeuds, static_cast<int32_t>(m.Noeuds.size()) - 1);
  const int32_t nbArcs = std::min<int32_t>(m.NbArcs, static_cast<int32_t>(m.Arcs.size()) - 1);
  t.Ligne(";(nodes <node_id> <node_id> ...)");
  std::string noeuds = "(nodes ";
  // Three nodes give "(nodes  1  2  3 )": Signe adds a leading blank to non-negative numbers.
  for (int32_t i = 1; i <= nbNoeuds; ++i) noeuds += Signe(i) + " ";
  t.Ligne(noeuds + ")");
  t.Ligne("");
  t.Ligne(";(edge <edge_id> <source_id> <target_id>)");
  // An arc without one of its nodes would name node 0, which makes TLP
  // readers refuse the whole file: it is left out everywhere, the others
  // keep their numbers.
  int32_t deconnectes = 0;
  for (int32_t i = 1; i <= nbArcs; ++i) {
    const TArc& a = m.Arcs[i];
    if (!ArcRelie(m, a)) {
      ++deconnectes;
      continue;
    }
    // The edge id is the arc's index, so the ids skip the arcs that were left out.
    t.Ligne("(edge " + Signe(i) + " " + Signe(a.IndiceDe) + " " + Signe(a.IndiceVers) + ")");
  }
  t.Ligne("");

  // `serre` closes each entry with ")" rather than " )".
  auto blocNoeuds = [&](const char* type, const char* nom, const char* dn, const char* da, bool serre, auto valeur) {
    t.Entete(type, nom, dn, da);
    for (int32_t i = 1; i <= nbNoeuds; ++i)
      t.Ligne("(node " + std::to_string(i) + " " + Cite(valeur(m.Noeuds[i])) + (serre ? ")" : " )"));
    t.Ligne(")");
  };
  // Writes only connected arcs that `retenu` accepts; any other arc takes the block's default.
  auto blocArcs = [&](const char* type, const char* nom, const char* dn, const char* da, auto retenu, auto valeur) {
    t.Entete(type, nom, dn, da);
    for (int32_t i = 1; i <= nbArcs; ++i) {
      const TArc& a = m.Arcs[i];
      if (ArcRelie(m, a) && retenu(a)) t.Ligne("(edge " + std::to_string(i) + " " + Cite(valeur(a)) + " )");
    }
    t.Ligne(")");
  };
  auto tous = [](const TArc&) { return true; };

  blocNoeuds("string", "viewLabel", "", "", true, [](const TNoeud& n) { return SansBlancs(n.Nom); });
  blocNoeuds("double", "idCodeVyrZek", "0", "0", true, [](const TNoeud& n) { return Double(n.Code); });
  blocNoeuds("layout", "viewLayout", "(0,0,0)", "()", false, [](const TNoeud& n) {
    return "(" + Court(n.X) + ", " + Court(n.Y) + ", " + Court(n.Z) + ")";
  });
  blocArcs("double", "transportMode", "0", "0", tous, [](const TArc& a) { return std::to_string(a.Mode); });
  blocArcs("double", "lengthKm", "0", "0", tous, [](const TArc& a) { return Simple(a.Longueur); });
  t.Ligne(";duration in minutes");
  blocArcs("double", "duration", "0", "0", tous, [](const TArc& a) { return Simple(a.Temps); });
  // The timetable blocks appear only when timetables are loaded, and cover only timetable arcs.
  if (m.HorairesPresents) {
    t.Ligne(";departureTime in minutes");
    blocArcs("double", "departureTime", "0", "0", EstHoraire, [](const TArc& a) { return std::to_string(a.HeureDepart); });
    t.Ligne(";arrivalTime in minutes");
    blocArcs("double", "arrivalTime", "0", "0", EstHoraire, [](const TArc& a) { return std::to_string(a.HeureArrivee); });
    blocArcs("bool", "timeTable", "false", "false", EstHoraire, [](const TArc&) { return std::string("true"); });
    blocArcs("double", "idVehicleJourney", "0", "0", EstHoraire,
             [](const TArc& a) { return std::to_string(a.NumeroLigne); });
  }
  bool flux = false;
  // Stops at the first connected, non-timetable arc with a nonzero NumeroLigne.
  for (int32_t i = 1; i <= nbArcs && !flux; ++i) {
    const TArc& a = m.Arcs[i];
    flux = ArcRelie(m, a) && !EstHoraire(a) && a.NumeroLigne != 0;
  }
  if (flux)
    blocArcs("double", "maxFlow", "0", "0", [](const TArc& a) { return !EstHoraire(a); },
             [](const TArc& a) { return std::to_string(a.NumeroLigne); });
  // Only oriented arcs are written as true; the rest take the default false.
  blocArcs("bool", "directed", "false", "false", [](const TArc& a) { return a.Oriente; },
           [](const TArc&) { return std::string("true"); });
  if (!f.Termine()) return SignaleEchecEcriture(m, chemin, f.Raison());
  // The count appears only after a successful write.
  if (deconnectes > 0) m.Plateforme.TextePanneau(5, "Arcs déconnectés non écrits : " + std::to_string(deconnectes));
  return true;
}

void menEditGrapheTLP_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  // The same name each time, so every run replaces the previous file.
  const std::string chemin = m.RepertoireTravail + "/g000.tlp";
  // The editor opens only when the write succeeded.
  if (EcritGrapheTLP(m, chemin)) OuvreEditeurTexte(m, chemin);
}
