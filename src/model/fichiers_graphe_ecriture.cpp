// Writing the working nodes and arcs, and the path description, in the
// node-file and arc-file layouts.
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/classes_modes.h"
#include "model/colonnes.h"
#include "model/fichiers_graphe.h"
#include "model/heures.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

// A value that its column cannot hold, named for the user.
struct TRefus {
  std::string champ;
  std::string valeur;
  // Width of the refused column, taken from the length of its pattern (4 for an hhmm field).
  std::size_t largeur = 0;
};

// Composes one line field by field; after the first value that does not fit
// its column the line is refused and the rest is ignored.
class TLigne {
 public:
  // Binds to the caller's string and clears it, so a presized or reused line slot starts empty.
  // The text goes straight into that slot, which must outlive this object.
  explicit TLigne(std::string& texte) : texte_(texte) { texte_.clear(); }

  // FormatColonne gives no value when the number does not fit the pattern. The refusal keeps the
  // field name, the value as TexteGeneral writes it, and the pattern's length as the width. After
  // a refusal the line holds only a partial text, which every caller discards.
  void Nombre(double valeur, std::string_view motif, const char* champ, bool simple = false) {
    if (refus_) return;
    const auto s = FormatColonne(valeur, motif, simple);
    if (!s) {
      refus_ = TRefus{champ, TexteGeneral(valeur, simple), motif.size()};
      return;
    }
    texte_ += *s;
  }

  // Minutes written as hhmm in four characters. 100 hours and more cannot be
  // written, and the conversion is not even tried on such values.
  void Minutes(double minutes, const char* champ) {
    if (refus_) return;
    // The negated test also catches NaN, for which the comparison is false. 6000 minutes would
    // give 10000 as hhmm, five digits, while 5999 gives 9959.
    if (!(std::fabs(minutes) < 6000)) {
      refus_ = TRefus{champ, TexteGeneral(minutes, true) + " minutes", 4};
      return;
    }
    // The hhmm value goes through the four-digit pattern as a plain number; for example, 125
    // minutes become 205.
    Nombre(ConvertitMinutesEnHhmm(minutes), "0000", champ, true);
  }

  void Texte(std::string_view t) {
    if (!refus_) texte_ += t;
  }

  const std::optional<TRefus>& Refus() const { return refus_; }

 private:
  std::string& texte_;
  std::optional<TRefus> refus_;
};

// Nothing has reached the disk when this runs, so the file keeps its former content.
void SignaleRefus(TModele& m, const std::string& chemin, const std::string& enregistrement, const TRefus& r) {
  m.Message = "Le fichier " + chemin + " n'a pas été écrit :\n" + enregistrement + ", la valeur " + r.valeur +
              " du champ " + r.champ + " ne tient pas dans ses " + std::to_string(r.largeur) + " caractères.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
}

// The whole line set goes to EcritLignesFichier in one call. When it fails, any reason it gives is
// added after a carriage return.
bool Ecrit(TModele& m, const std::string& chemin, const std::vector<std::string>& lignes) {
  std::string raison;
  if (EcritLignesFichier(chemin, lignes, raison)) return true;
  m.Message = "Impossible d'écrire le fichier : " + chemin;
  if (!raison.empty()) m.Message += "\r" + raison;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  return false;
}

// Ten characters, the node code column. Both ComposeNoeud and CodeNoeudTientDansFichier use it, so
// they judge a code alike.
constexpr std::string_view kMotifCodeNoeud = "0000000000";

std::string TexteCode(double code) { return TexteGeneral(code, false); }

// Gives blanks of the full width when the index is outside 1..NbNoeuds or beyond the vector, for
// example for an arc end left at 0.
std::string NomNoeud(const TModele& m, int32_t indice, std::size_t largeur) {
  if (indice < 1 || indice > m.NbNoeuds || static_cast<std::size_t>(indice) >= m.Noeuds.size())
    return std::string(largeur, ' ');
  return TexteFixe(m.Noeuds[static_cast<std::size_t>(indice)].Nom, largeur);
}

// The field widths plus single blanks give the node layout: 50+1+10+1+8+1+8+1+8+1+10 = 99
// characters.
void ComposeNoeud(const TNoeud& n, TLigne& l) {
  l.Texte(TexteFixe(n.Nom, 50));
  l.Texte(" ");
  l.Nombre(n.Code, kMotifCodeNoeud, "code");
  l.Texte(" ");
  l.Nombre(n.Population, "00000000", "population");
  l.Texte(" ");
  l.Nombre(n.X, "0000.000", "x", true);
  l.Texte(" ");
  l.Nombre(n.Y, "0000.000", "y", true);
  l.Texte(" ");
  l.Nombre(n.Z, "0000.00000", "z", true);
}

}  // namespace

// Same pattern as ComposeNoeud, with simple left at its default as there, so any code accepted
// here is one the node writers can write.
bool CodeNoeudTientDansFichier(double code) { return FormatColonne(code, kMotifCodeNoeud).has_value(); }

namespace {

// Every line is composed before any writing, so a refusal leaves the file as it was. Noeuds is
// indexed from 1, and node i goes to line slot i - 1.
bool EcritNoeuds(TModele& m, const std::string& chemin, bool progression) {
  const char* const texte = "Création du fichier des noeuds après intégration...";
  std::vector<std::string> lignes(static_cast<std::size_t>(std::max(m.NbNoeuds, 0)));
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    if (progression) AfficheProgression(m, m.NbNoeuds, i, texte);
    const TNoeud& n = m.Noeuds[static_cast<std::size_t>(i)];
    TLigne l(lignes[static_cast<std::size_t>(i - 1)]);
    ComposeNoeud(n, l);
    if (l.Refus()) {
      // Brings the progress display to its end before the message box appears.
      if (progression) AfficheProgression(m, m.NbNoeuds, m.NbNoeuds, texte);
      SignaleRefus(m, chemin, "Noeud " + std::to_string(i) + " (code " + TexteCode(n.Code) + ")", *l.Refus());
      return false;
    }
  }
  return Ecrit(m, chemin, lignes);
}

// A clock time as the arc file carries it. Arcs of modes without timetable
// hold their columns as read (hhmm) and get them back unchanged; a
// timetabled arc held with its timetable error gets its arrival back as
// read, so the error shows again on the next read.
void ComposeHeures(const TModele& m, const TArc& a, TLigne& l) {
  if (!EstModeHoraire(m, a.Mode)) {
    l.Nombre(a.HeureDepart, "0000", "heure de départ");
    l.Texte(" ");
    l.Nombre(a.HeureArrivee, "0000", "heure d'arrivée");
    return;
  }
  double arrivee = a.HeureArrivee;
  // Example: departure 1500 with an erroneous arrival read as 10 and held as 1450. Subtracting
  // 1440 writes 0010 again.
  if (a.ErreurHoraire && a.HeureArrivee >= 1440 && a.HeureArrivee <= a.HeureDepart) arrivee -= 1440;
  l.Minutes(a.HeureDepart, "heure de départ");
  l.Texte(" ");
  l.Minutes(arrivee, "heure d'arrivée");
}

// Arc layout: 10+1+10+1+4+1+8+1+4+1+4+1+4+1+7+1+6+1+6+1+10+1+10 = 94 characters. The texts and
// mission number read beyond that are not written back.
void ComposeArc(const TModele& m, const TArc& a, TLigne& l) {
  l.Nombre(a.dblCodeDe, "0000000000", "code du noeud origine");
  l.Texte(" ");
  l.Nombre(a.dblCodeVers, "0000000000", "code du noeud destination");
  l.Texte(" ");
  l.Nombre(a.Mode, "0000", "mode");
  l.Texte(" ");
  l.Nombre(a.Longueur, "0000.000", "longueur", true);
  l.Texte(" ");
  l.Minutes(a.Temps, "temps");
  l.Texte(" ");
  ComposeHeures(m, a, l);
  l.Texte(" ");
  // Jours is held as text and goes out through Val as a seven-digit number.
  l.Nombre(Val(a.Jours), "0000000", "jours");
  l.Texte(" ");
  l.Nombre(a.NumeroLigne, "000000", "numéro de ligne");
  l.Texte(" ");
  l.Nombre(a.Capacite, "000000", "capacité");
  l.Texte(" ");
  l.Texte(NomNoeud(m, a.IndiceDe, 10));
  l.Texte(" ");
  l.Texte(NomNoeud(m, a.IndiceVers, 10));
}

std::string NomArc(int32_t i, const TArc& a) {
  return "Arc " + std::to_string(i) + " (de " + TexteCode(a.dblCodeDe) + " vers " + TexteCode(a.dblCodeVers) + ")";
}

// One step of the last extracted path: its value is minutes under the
// valuation "Temps", kilometres otherwise.
void ComposeEtape(TModele& m, const TArc& e, const std::string& nomDe, const std::string& nomVers, TLigne& l) {
  // The step keeps a single value in Temps. Under "Temps" the length is derived from it; otherwise
  // the time is.
  const double valeur = e.Temps;
  l.Nombre(e.dblCodeDe, "0000000000", "code du noeud origine");
  l.Texte(" ");
  l.Nombre(e.dblCodeVers, "0000000000", "code du noeud destination");
  l.Texte(" ");
  l.Nombre(e.Mode, "0000", "mode");
  l.Texte(" ");
  if (m.Valuation == "Temps") {
    l.Nombre(ConvertitTempsEnDistance(m, valeur, e.Mode), "0000.000", "longueur", true);
    l.Texte(" ");
    l.Minutes(valeur, "temps");
  } else {
    l.Nombre(valeur, "0000.000", "longueur", true);
    l.Texte(" ");
    // This call has a side effect: it overwrites m.ModeTrouve, whose speed is used just below.
    ChercheModeParCode(m, e.Mode, m.ModeTrouve);
    const double vitesse = m.ModeTrouve.Vitesse;
    // The rough minutes only choose the branch. Example: 100 at speed 60 gives 100 minutes, so
    // ConvertitDistanceEnTemps fills the column. A zero speed gives 0; at 6000 minutes or more,
    // Minutes refuses the step.
    const double minutes = vitesse != 0 ? valeur * 60.0 / vitesse : 0;
    if (std::fabs(minutes) < 6000)
      l.Nombre(ConvertitDistanceEnTemps(m, e.Mode, valeur), "0000", "temps", true);
    else
      l.Minutes(minutes, "temps");
  }
  // Six blanks follow the time column, then the two end names at 20 characters each.
  l.Texte("      ");
  l.Texte(TexteFixe(nomDe, 20));
  l.Texte(" ");
  l.Texte(TexteFixe(nomVers, 20));
}

bool EcritDescriptionChemin(TModele& m, const std::string& chemin, int32_t nombre) {
  const char* const texte = "Création du fichier des arcs après intégration...";
  // ArcsChemin is read from index 1, so at most size - 1 steps are written. A nombre of zero or
  // less writes no line.
  const int32_t n = std::min<int32_t>(nombre, static_cast<int32_t>(m.ArcsChemin.size()) - 1);
  // Each end is named after the last node, in index order, carrying its code.
  std::unordered_map<double, int32_t> dernierParCode;
  for (int32_t j = 1; j <= m.NbNoeuds && static_cast<std::size_t>(j) < m.Noeuds.size(); ++j)
    dernierParCode[m.Noeuds[static_cast<std::size_t>(j)].Code + 0.0] = j;
  const auto nom = [&](double code) {
    const auto it = dernierParCode.find(code + 0.0);
    // A code no node carries gives an empty name, which TexteFixe brings to 20 characters.
    return it == dernierParCode.end() ? std::string() : m.Noeuds[static_cast<std::size_t>(it->second)].Nom;
  };
  std::vector<std::string> lignes(static_cast<std::size_t>(std::max(n, 0)));
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, texte);
    const TArc& e = m.ArcsChemin[static_cast<std::size_t>(i)];
    TLigne l(lignes[static_cast<std::size_t>(i - 1)]);
    ComposeEtape(m, e, nom(e.dblCodeDe), nom(e.dblCodeVers), l);
    if (l.Refus()) {
      AfficheProgression(m, n, n, texte);
      SignaleRefus(m, chemin, "Etape " + std::to_string(i) + " du chemin", *l.Refus());
      return false;
    }
  }
  return Ecrit(m, chemin, lignes);
}

}  // namespace

bool SauveFichierNoeuds(TModele& m, const std::string& chemin) { return EcritNoeuds(m, chemin, false); }

bool EcritFichierNoeudsIntegres(TModele& m, const std::string& chemin) { return EcritNoeuds(m, chemin, true); }

// Lines are appended here rather than placed by index, so skipped arcs leave no gap. The one
// buffer is reused: TLigne clears it, and the move hands its text to the vector.
bool SauveFichierArcs(TModele& m, const std::string& chemin) {
  const char* const texte = "Création du fichier d'arcs...";
  AfficheProgression(m, m.NbArcs, 1, texte);
  std::vector<std::string> lignes;
  lignes.reserve(static_cast<std::size_t>(std::max(m.NbArcs, 0)));
  std::string ligne;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    AfficheProgression(m, m.NbArcs, i, texte);
    const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
    // An end index of 0 means the end found no node.
    if (m.EcritArcsConnectes && (a.IndiceDe == 0 || a.IndiceVers == 0)) continue;
    TLigne l(ligne);
    ComposeArc(m, a, l);
    if (l.Refus()) {
      AfficheProgression(m, m.NbArcs, m.NbArcs, texte);
      SignaleRefus(m, chemin, NomArc(i, a), *l.Refus());
      return false;
    }
    lignes.push_back(std::move(ligne));
  }
  AfficheProgression(m, m.NbArcs, m.NbArcs, texte);
  return Ecrit(m, chemin, lignes);
}

bool EcritFichierArcsIntegres(TModele& m, const std::string& chemin, bool description, int32_t nombre) {
  // Without description, nombre is not used.
  if (description) return EcritDescriptionChemin(m, chemin, nombre);
  const char* const texte = "Création du fichier des arcs après intégration...";
  std::vector<std::string> lignes(static_cast<std::size_t>(std::max(m.NbArcs, 0)));
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    AfficheProgression(m, m.NbArcs, i, texte);
    const TArc& a = m.Arcs[static_cast<std::size_t>(i)];
    TLigne l(lignes[static_cast<std::size_t>(i - 1)]);
    ComposeArc(m, a, l);
    if (l.Refus()) {
      AfficheProgression(m, m.NbArcs, m.NbArcs, texte);
      SignaleRefus(m, chemin, NomArc(i, a), *l.Refus());
      return false;
    }
  }
  return Ecrit(m, chemin, lignes);
}
