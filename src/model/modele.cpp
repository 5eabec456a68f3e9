#include "model/modele.h"

TModele::TModele(TPlateforme& plateforme) : Plateforme(plateforme) {}

TModele::TModele(const TModele& autre, TPlateforme& plateforme) : TEtatModele(autre), Plateforme(plateforme) {
  // The parts that belong to the window, hooks and all, as a new model has
  // them: a computation reads none of them, and a hook called from
  // another thread would reach into the window's widgets.
  Menus = {};
  // Swapped with a fresh one rather than assigned from a temporary, of whose
  // hooks GCC 12 at -O2 warns that they may be read before they are set.
  TAffichage vierge;
  std::swap(Affichage, vierge);
  ImageVectorielle = {};
  Commandes = {};
  DessinArcs = {};
  Dialogues = {};
  ServicesChargement = {};
  Demarrage = {};
  Souris = {};
  ConfigurationGraphe = {};
  FormCM = {};
  ZekOp = {};
  IndicateursNodaux = {};
  Gravite = {};
  CriteresAccessibilite = {};
  Relief = {};
  Editeurs = {};
  DialoguesAffichage = {};
  ExportDXF = {};
  Zooms = {};
  CalageImage = {};
  Horaires = {};
  Missions = {};
  HorairesNoeuds = {};
  // The hooks of the parts a computation does read. The removal of
  // disconnected arcs only works on the model it is given.
  CalculChemins.Services.AfficheCritOptArcs = {};
  CalculChemins.Services.LanceCheminsMinimauxHoraires = {};
  Valeurs.Statistiques.Services = {};
  Valeurs.AfficheStatistiques = {};
  Eliminations.TesteGraphe.Montre = {};
  Eliminations.TesteGraphe.Masque = {};
  IndicateursChemins = {};
  Progression.Horloge = {};
  // Caches shared by pointer: each copy builds its own.
  Chemins.TravailFerriesPL.reset();
  CheminsHoraires.Dialogue = {};
  CheminsHoraires.IndexChem.reset();
  CheminsHoraires.Atelier.reset();
}

TModele::~TModele() = default;
