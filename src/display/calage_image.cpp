/*
 * Loads a background picture and runs its two-point calibration. After loading,
 * DemandeDigitalisation sets either a first digitisation, where the two clicked points become new
 * nodes, or a recalibration on existing nodes, and resets the click count. Through the hook
 * installed in the mouse tools, each of the first two clicks records a point and asks for its
 * node. Each later click finds both nodes and runs Ajuste, which alternately pans the view until
 * node 1 lies on its point and scales it until node 2 reaches its own. m.CalageImage carries the
 * clicks, codes and indices between these calls.
 */
#include "display/calage_image.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <cmath>
#include <optional>

#include "display/disposition.h"
#include "display/noeuds.h"
#include "display/vue.h"
#include "editing/modif_noeuds.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

const char* const kRetour = "\r";

void RafraichitIma(TModele& m) {
  if (m.Affichage.Ima) m.Affichage.Ima->Rafraichit();
}

// A default number as the input boxes show it: its text after one blank.
std::string Defaut(double v) { return StrDouble(v); }

// Defaults offered to reference node 0 and node 1, in that order.
struct TQuestions {
  const char* nom;
  double code, population, x, y;
};
constexpr TQuestions kDefauts[2] = {{"Pékin", 123456, 1000000, 10, 50}, {"Moscou", 321654, 7000000, 60, 6.8}};

// A coordinate default in the user's notation, so that taking it as it is
// reads back.
std::string DefautLocal(const TModele& m, double v) {
  std::string t = Defaut(v);
  // Only the first '.' is replaced, so with a ',' separator the point of 6.8 becomes a comma.
  const std::size_t point = t.find('.');
  if (point != std::string::npos) t.replace(point, 1, m.Locale.Separateur());
  return t;
}

// A coordinate in the user's notation; asked again until it is a number
// that a node's single precision coordinate holds.
std::optional<double> DemandeCoordonnee(TModele& m, const std::string& invite, const std::string& titre,
                                        double defaut) {
  // The loop repeats until EstFini accepts the number typed; only a cancel, which returns nothing,
  // leaves it otherwise.
  for (;;) {
    const std::optional<std::string> r = m.Plateforme.InputBox(invite, titre, DefautLocal(m, defaut));
    if (!r) return std::nullopt;
    if (const std::optional<double> v = LitNombreLocal(m.Locale, *r); v && EstFini(*v, true)) return v;
  }
}

// The questions of reference node k (0 or 1); false when one was cancelled.
bool DemandeNoeud(TModele& m, int k, bool creation) {
  TCalageImage& c = m.CalageImage;
  const TQuestions& d = kDefauts[k];
  TPlateforme& p = m.Plateforme;
  const std::optional<std::string> nom =
      p.InputBox(std::string("Entrez le nom du noeud") + kRetour + "    Nom : ", "Nom", d.nom);
  // Each cancel returns false before anything about the node is stored.
  if (!nom) return false;
  const std::optional<std::string> code =
      p.InputBox("Entrez le code de " + *nom + kRetour + "    Code = ", "Code", Defaut(d.code));
  if (!code) return false;
  // Without creation, population and coordinates stay 0, and only the name and code are kept.
  double population = 0, x = 0, y = 0;
  if (creation) {
    // Read as the node editor reads the field, asked again until it holds.
    std::optional<int32_t> lue;
    while (!lue) {
      const std::optional<std::string> pop =
          p.InputBox("Entrez la population de " + *nom + kRetour + "    Population = ", "Population",
                     Defaut(d.population));
      if (!pop) return false;
      // A text that LitPopulationSignalee refuses gives nothing, so the question is asked again.
      lue = LitPopulationSignalee(m, *pop);
    }
    population = *lue;
    const std::string position = "Entrez la position absolue de " + *nom + kRetour;
    const std::string origine = std::string("(le point (0,0) est en bas à gauche)") + kRetour;
    const std::optional<double> vx = DemandeCoordonnee(m, position + origine + "    x = ", "X", d.x);
    if (!vx) return false;
    // Only node 0's y question repeats the origin hint; both y questions recall the x just typed.
    const std::string avantY = k == 0 ? position + origine : position;
    const std::optional<double> vy =
        DemandeCoordonnee(m, avantY + "    x = " + DefautLocal(m, *vx) + "     y = ", "Y", d.y);
    if (!vy) return false;
    x = *vx;
    y = *vy;
  }
  if (k == 0) {
    c.NomNoeud1 = *nom;
    c.CodeNoeud1 = Val(*code);
    c.PopulationNoeud1 = population;
    c.XNoeud1 = x;
    c.YNoeud1 = y;
  } else {
    c.NomNoeud2 = *nom;
    c.CodeNoeud2 = std::round(Val(*code));
    c.PopulationNoeud2 = std::round(population);
    c.XNoeud2 = x;
    c.YNoeud2 = y;
  }
  if (creation) {
    // The index kept is m.NbNoeuds right after the addition. TrouveNoeuds checks it against the
    // code before using it.
    AjouteNoeud(m, *nom, k == 0 ? c.CodeNoeud1 : c.CodeNoeud2,
                static_cast<int32_t>(k == 0 ? c.PopulationNoeud1 : c.PopulationNoeud2), x, y, 0);
    MarqueGrapheEdite(m);
    Appelle(m.ServicesChargement.RemplitListesNoeuds);
    (k == 0 ? c.IndiceNoeud1 : c.IndiceNoeud2) = m.NbNoeuds;
  }
  return true;
}

// The first node holding the code, other than `sauf`; 0 when none.
int32_t NoeudDeCode(const TModele& m, double code, int32_t sauf) {
  // Scans from 1; when several nodes share a code, the first one wins.
  for (int32_t i = 1; i <= m.NbNoeuds; ++i)
    if (i != sauf && m.Noeuds[i].Code == code) return i;
  return 0;
}

// The reference nodes, by the indices of their creation when they still
// hold the codes typed, else by code.
bool TrouveNoeuds(TModele& m) {
  TCalageImage& c = m.CalageImage;
  const auto tient = [&](int32_t i, double code) { return i >= 1 && i <= m.NbNoeuds && m.Noeuds[i].Code == code; };
  // A creation index is used only during a first digitisation and only while it still holds the
  // code; otherwise the node is searched by code.
  if (!m.Souris.PremiereDigitalisation || !tient(c.IndiceNoeud1, c.CodeNoeud1)) {
    c.IndiceNoeud1 = NoeudDeCode(m, c.CodeNoeud1, 0);
  }
  // Node 2 must differ from node 1. The search skips node 1's index, so two nodes sharing a code
  // can still form the pair.
  if (!m.Souris.PremiereDigitalisation || !tient(c.IndiceNoeud2, c.CodeNoeud2) || c.IndiceNoeud2 == c.IndiceNoeud1) {
    c.IndiceNoeud2 = NoeudDeCode(m, c.CodeNoeud2, c.IndiceNoeud1);
  }
  if (c.IndiceNoeud1 != 0 && c.IndiceNoeud2 != 0) return true;
  m.Message = "Une ville n'a pas été trouvée. Le code donné était sans doute erroné.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur de digitalisation");
  return false;
}

void Redessine(TModele& m) {
  EffaceImages(m);
  AfficheNoeuds(m, true, true);
  RafraichitIma(m);
}

// Offset of node 1 from the first point.
void Ecart(const TModele& m, double& dx, double& dy) {
  const TCalageImage& c = m.CalageImage;
  const TNoeud& n = m.Noeuds[c.IndiceNoeud1];
  // A positive dx means the clicked point lies at a larger x than node 1 on the screen.
  dx = static_cast<double>(c.XClic1) - n.XEcran;
  dy = static_cast<double>(c.YClic1) - n.YEcran;
}

void Decale(TModele& m, double dx, double dy) {
  m.Affichage.AbscisseZoom = static_cast<float>(m.Affichage.AbscisseZoom + dx);
  m.Affichage.OrdonnéeZoom = static_cast<float>(m.Affichage.OrdonnéeZoom + dy);
  // The view is projected again at once, so the next Ecart measures the new offset.
  ProjetteSansEnregistrer(m);
}

// kPassesMax bounds the outer loop. kFinesse is the largest accepted sum |dx|+|dy| for node 1.
constexpr int kPassesMax = 101;
constexpr double kFinesse = 0.001;  // pixel

// Passes until node 1 sits on its point with the scale found, at most 101.
void Ajuste(TModele& m) {
  TCalageImage& c = m.CalageImage;
  CalculeCoordonneesEcran(m);
  // dc, the pixel distance between the two clicks, is the target distance between the projected
  // nodes.
  const double dc = std::hypot(c.XClic1 - c.XClic2, c.YClic1 - c.YClic2);
  double erreurPrecedente = 0;
  for (int passe = 1;; ++passe) {
    double dx = 0, dy = 0, e = 0;
    Ecart(m, dx, dy);
    // Up to 100 pan steps, stopping when the error is negligible or repeats. erreurPrecedente
    // carries over from pass to pass.
    for (int pas = 1; pas <= 100; ++pas) {
      Decale(m, dx, dy);
      Ecart(m, dx, dy);
      e = std::fabs(dx) + std::fabs(dy);
      Redessine(m);
      if (e <= 1e-7 || e == erreurPrecedente) break;
      erreurPrecedente = e;
    }
    // The scale is found when the node distance crosses the clicked one, or
    // node 2 sits on its point; 200 steps without either leave the
    // approach to the next pass.
    bool echelleTrouvee = false;
    double d = 0, s = 1, signePrecedent = 0;
    for (int pas = 1; pas <= 200 && !echelleTrouvee; ++pas) {
      // Within [0.5, 1.5] the view is never mirrored nor collapsed.
      const double facteur = std::clamp(1 - d * s / 10000, 0.5, 1.5);
      m.Affichage.CoeffZoom = static_cast<float>(m.Affichage.CoeffZoom * facteur);
      ProjetteSansEnregistrer(m);
      Ecart(m, dx, dy);
      Decale(m, dx, dy);
      const TNoeud& n2 = m.Noeuds[c.IndiceNoeud2];
      d = std::hypot(n2.XEcran - c.XClic2, n2.YEcran - c.YClic2);
      const double dn = std::hypot(n2.XEcran - c.XClic1, n2.YEcran - c.YClic1);
      // The sign is +1 when the nodes lie closer together than the clicks, -1 when farther, and 0
      // when equal; a change of sign means the scale has passed the right one.
      const double signe = dc > dn ? 1 : dc < dn ? -1 : 0;
      // The first step only sets the reference sign, so it cannot end the search by a change.
      if (pas == 1) signePrecedent = signe;
      Redessine(m);
      const bool surLePoint = std::fabs(n2.XEcran - c.XClic2) < 0.01 && std::fabs(n2.YEcran - c.YClic2) < 0.01;
      echelleTrouvee = signe != signePrecedent || surLePoint;
      signePrecedent = s = signe;
    }
    Ecart(m, dx, dy);
    e = std::fabs(dx) + std::fabs(dy);
    erreurPrecedente = e;
    // Screen coordinates are recomputed before leaving, both on success and at the last pass.
    if (passe >= kPassesMax || (e <= kFinesse && echelleTrouvee)) CalculeCoordonneesEcran(m);
    if (passe >= kPassesMax) {
      m.Message = std::string("Le calage ne fonctionne pas,") + kRetour + "ou la finesse voulue n'est pas obtenue.";
      m.Plateforme.MsgBox(m.Message, TBoutons::OK);
      return;
    }
    if (e <= kFinesse && echelleTrouvee) {
      // A fit that succeeded ends the calibration: the next clicks go to
      // the other tools again.
      m.Souris.PremiereDigitalisation = m.Souris.RecalageDigitalisation = false;
      return;
    }
  }
}

}  // namespace

void CaleImageDeFond(TModele& m, float x, float y) {
  TCalageImage& c = m.CalageImage;
  TFenetre& f = m.Affichage.Fenetre;
  // NbPointsCalage counts clicks since DemandeDigitalisation reset it. Clicks 1 and 2 are
  // reference points; clicks 3 and later run a fit.
  ++c.NbPointsCalage;
  if (c.NbPointsCalage <= 2) {
    f.PointeurIma = f.PointeurImaVec = TPointeur::Croix;
    const int k = c.NbPointsCalage - 1;
    (k == 0 ? c.XClic1 : c.XClic2) = x;
    (k == 0 ? c.YClic1 : c.YClic2) = y;
    // A question left with "Annuler" takes the click back.
    if (!DemandeNoeud(m, k, m.Souris.PremiereDigitalisation)) --c.NbPointsCalage;
    return;
  }
  f.PointeurIma = f.PointeurImaVec = TPointeur::Fleche;
  // Each later click repeats the search and the fit with the two stored points; its own x and y
  // are not used.
  if (!TrouveNoeuds(m)) return;
  Ajuste(m);
}

namespace {

// The images folder may be empty (a fresh data directory's is): only a
// missing one stops the command.
bool DossierImagesExiste(TModele& m) {
  std::error_code ec;
  // The error code keeps a filesystem error from throwing; such an error counts as a missing
  // folder.
  if (std::filesystem::is_directory(m.RepertoireImages, ec)) return true;
  m.Message = "Ce fichier ou répertoire n'existe pas : " + m.RepertoireImages + "/";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation);
  m.Message = "Il est nécéssaire de créer le répertoire " + m.RepertoireImages + "/ " + kRetour +
              "et d'y placer un fichier quelconque.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information);
  return false;
}

void DemandeDigitalisation(TModele& m) {
  TPlateforme& p = m.Plateforme;
  const std::string question = std::string("S'agit-il d'une première digitalisation ?") + kRetour +
                               "     - si oui vous allez entrer de nouveaux noeuds" + kRetour +
                               "     - si non il existe déjà des noeuds digitalisés sur cet espace" + kRetour;
  // Annuler, or any other answer, leaves both flags and the click count as they were.
  const TReponse r = p.MsgBox(question, TBoutons::OuiNonAnnuler, TIcone::Question, "Digitalisation");
  if (r == TReponse::Oui) {
    const std::string consigne = std::string("Vous allez entrer les coordonnées et positions") + kRetour +
                                 "de 2 points de l'espace. " + kRetour + "Placez les points par un clic de la souris," +
                                 kRetour + "le(s) clic(s) suivants lancera(ont) un(des) calages(s).";
    // Cancelling the instructions also leaves the calibration state unchanged.
    if (p.MsgBox(consigne, TBoutons::OKAnnuler, TIcone::Exclamation) != TReponse::OK) return;
    m.CalageImage.NbPointsCalage = 0;
    m.Souris.PremiereDigitalisation = true;
    m.Souris.RecalageDigitalisation = false;
  } else if (r == TReponse::Non) {
    m.CalageImage.NbPointsCalage = 0;
    m.Souris.RecalageDigitalisation = true;
    m.Souris.PremiereDigitalisation = false;
  }
}

}  // namespace

void menChargeImageFond_Click(TModele& m, TChargeurImageFond& chargeur) {
  if (!DossierImagesExiste(m)) return;
  // The menu tick chooses between the vector picture and the bitmap one, together with their
  // filter sets.
  const bool vectorielle = m.Menus.EstCoche("menImageVectorielle");
  TChoixFichier choix;
  choix.titre = "Charge une image en fond";
  choix.dossier = m.RepertoireImages;
  choix.filtreChoisi = 1;
  if (vectorielle) {
    choix.filtres = {{"Tous fichiers", "*.*"}, {"Windows MetaFile", "*.wmf"}};
    choix.nomParDefaut = "Image1.wmf";
  } else {
    choix.filtres = {{"Tous fichiers", "*.*"}, {"Bitmap", "*.bmp"}, {"GIF CompuServe", "*.Gif"}, {"JPEG", "*.jpg"}};
    choix.nomParDefaut = "Image1.bmp";
  }
  const std::optional<std::string> fichier = m.Plateforme.ChoisitFichierOuvrir(choix);
  if (!fichier) return;
  {
    TSablier sablier(m.Plateforme);
    const std::optional<std::pair<int, int>> taille = chargeur.Charge(*fichier, vectorielle);
    // A file the loader cannot read stops here, before PlaceImage or any size changes, and no
    // calibration is asked.
    if (!taille) {
      m.Message = "Le fichier " + *fichier + " n'est pas une image que le programme sait lire.";
      m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Charge une image en fond");
      return;
    }
    m.Affichage.PlaceImage = vectorielle ? "DansImaVec" : "DansIma";
    // The surface takes the picture's size; the controls are laid out in mm.
    TFenetre& f = m.Affichage.Fenetre;
    TControle& surface = vectorielle ? f.ImaVec : f.Ima;
    // The pixel size is turned into mm by the window's density, taking 1 pixel per mm when it is
    // not positive: 800 pixels at 4 px/mm give 200 mm.
    surface.Largeur = taille->first / (f.PixelsParMmX > 0 ? f.PixelsParMmX : 1.0);
    surface.Hauteur = taille->second / (f.PixelsParMmY > 0 ? f.PixelsParMmY : 1.0);
    DisposeImages(m);
  }
  DemandeDigitalisation(m);
  TFenetre& f = m.Affichage.Fenetre;
  f.PointeurIma = f.PointeurImaVec = TPointeur::Fleche;
}

void InstalleCommandeImageFond(TModele& m, TChargeurImageFond& chargeur) {
  // Both lambdas hold references to m and chargeur, so these must outlive the command and the
  // mouse hook.
  m.Commandes.Definit("menChargeImageFond", [&m, &chargeur] { menChargeImageFond_Click(m, chargeur); });
  m.Souris.CaleImageDeFond = [&m](float x, float y) { CaleImageDeFond(m, x, y); };
}
