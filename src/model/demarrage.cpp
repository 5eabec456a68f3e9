#include "model/demarrage.h"

#include <exception>
#include <string>

#include "display/disposition.h"
#include "display/initialisation.h"
#include "model/analyse_reseau.h"
#include "model/chargement.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "model/modes.h"
#include "model/reglages.h"
#include "model/repertoires.h"

namespace {

void Actualise(TModele& m) { Appelle(m.Demarrage.Services.ActualisePresentation); }

// A step of the loader that fails makes it forget the remembered graph, so
// a graph that breaks the start is not tried again, and the loader goes on
// with the next step.
template <class F>
void Etape(TModele& m, F etape) {
  try {
    etape();
  } catch (...) {
    OublieFichiersGraphe(m);
  }
}

// A load that failed half-way leaves no graph behind: the program goes on
// as one that found none, with the menus of that state.
void AbandonneGraphe(TModele& m) {
  m.Noeuds.assign(1, TNoeud{});
  m.NbNoeuds = 0;
  m.Arcs.assign(1, TArc{});
  m.NbArcs = 0;
  m.OrdreNoeuds.assign(1, 0);
  MarqueGrapheModifie(m);
  DesactiveMenusAnalyse(m);
  AppliqueValuation(m);
}

// Both files are tested, each reporting its own absence; a name that is
// empty was never remembered (or was forgotten) and is not looked for. A
// graph that cannot be loaded is forgotten, so the next start does not try
// it again.
void ChargeGrapheRetenu(TModele& m) {
  const bool noeuds = !m.FichierNoeuds.empty() && ExisteFichier(m, m.FichierNoeuds);
  const bool arcs = !m.FichierArcs.empty() && ExisteFichier(m, m.FichierArcs);
  if (!noeuds || !arcs) return;
  bool charge = false;
  std::string erreur;
  try {
    charge = ChargeGraphe(m);
  } catch (const std::exception& e) {
    erreur = e.what();
  } catch (...) {
    erreur = "erreur inattendue";
  }
  if (charge) return;
  // A file the readers refused has been reported by them; an error met
  // later in the load is told here, or the graph would vanish unexplained.
  if (!erreur.empty()) {
    m.Message = "Le graphe " + m.FichierNoeuds + ", " + m.FichierArcs + " n'a pas pu être chargé (" + erreur +
                ").\rIl ne sera pas rechargé au prochain démarrage.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  }
  OublieFichiersGraphe(m);
  AbandonneGraphe(m);
}

}  // namespace

void InitialiseApplication(TModele& m) {
  const TServicesDemarrage& s = m.Demarrage.Services;
  Etape(m, [&] { InitialiseModes(m); });
  Etape(m, [&] { InitialiseAnalyseReseau(m); });
  Etape(m, [&] { ChargeParametres(m); });
  Etape(m, [&] {
    InitialiseAffichage(m);
    // The surface the display starts with is the one laid out and shown.
    DisposeImages(m);
  });
  Etape(m, [&] { AppliqueValuation(m); });
  Etape(m, [&] {
    if (m.CheminNoeuds.empty() && m.CheminArcs.empty()) ChercheRacineDonnees(m);
  });
  Etape(m, [&] { VerifieRepertoiresDonnees(m); });
  Etape(m, [&] { ChargeGrapheRetenu(m); });
  FixeSousRepertoires(m);
  FixeRepertoireTravail(m);
  // The models' defaults are no part of the graph: a failure there forgets
  // nothing, and start-up still ends.
  try {
    Appelle(s.InitialiseOptionsGravitaires);
    Appelle(s.InitialiseOptionsDistance);
  } catch (...) {
  }
}

void ChargePresentation(TModele& m) {
  const TServicesDemarrage& s = m.Demarrage.Services;
  TPresentation& p = m.Demarrage.Presentation;
  m.Commandes.Definit("menAProposVYRZEK", [&m] { MontreAPropos(m); });
  {
    TSablier sablier(m.Plateforme);
    Appelle(s.MontreFenetrePrincipale);
    // Four toggles leave the vector-image tick as it was, and the status
    // panel and picture layout set.
    for (int i = 0; i < 4; ++i) BasculeImageVectorielle(m);
    Appelle(s.RafraichitFenetrePrincipale);

    p.Caption = "Chargement de VYRZEK...";
    p.btnOKVisible = false;
    p.Visible = true;
    Actualise(m);

    InitialiseApplication(m);

    p.Visible = false;
    p.btnOKVisible = true;
    p.Caption = "A propos de VYRZEK...";
    Actualise(m);
    Appelle(s.MontreFenetrePrincipale);
  }
  // The form stays over the main window as the about box until OK.
  MontreAPropos(m);
}

void MontreAPropos(TModele& m) {
  TPresentation& p = m.Demarrage.Presentation;
  p.btnOKVisible = true;
  p.Visible = true;
  Actualise(m);
}

void Presentation::btnOK_Click(TModele& m) {
  m.Demarrage.Presentation.Visible = false;
  Actualise(m);
}
