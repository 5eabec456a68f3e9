#include "model/modele.h"

TModele::TModele(TPlateforme& plateforme) : Plateforme(plateforme) {}

TModele::TModele(const TModele& autre, TPlateforme& plateforme) : TEtatModele(autre), Plateforme(plateforme) {
  ServicesChargement = {};
  Demarrage.Services = {};
  Gravite.Services = {};
  FormCM.Services = {};
  CheminsHoraires.Dialogue.Services = {};
  Valeurs.Statistiques.Services = {};
  CalculChemins.Services.AfficheCritOptArcs = {};
  Commandes = {};
  Progression.Horloge = {};
  Chemins.TravailFerriesPL.reset();
  CheminsHoraires.IndexChem.reset();
  CheminsHoraires.Atelier.reset();
  Missions.Index.reset();
  Horaires.Index.reset();
  HorairesNoeuds.Index.reset();
}

TModele::~TModele() = default;
