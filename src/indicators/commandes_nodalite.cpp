#include "indicators/commandes_nodalite.h"

#include "indicators/connexion.h"
#include "indicators/contiguite.h"
#include "indicators/degres.h"
#include "indicators/dialogue_nodalite.h"
#include "indicators/nodalite.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"

namespace {

void Avertit(TModele& m, const std::string& texte) {
  m.Message = texte;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, kTitreIndicZek);
}

// The code of the mode named by the dialog's list. A list with nothing
// chosen, or a name no mode carries, would leave the look-up's record as an
// earlier search left it and compute for some other mode.
bool ModeDeLaListe(TModele& m, int16_t& code) {
  const std::string nom = TexteListeModesTransport(m);
  bool connu = false;
  for (int k = 1; k <= kNbModes && !nom.empty(); ++k) connu = connu || m.TableModes[k].Nom == nom;
  if (!connu) {
    Avertit(m, "Choisissez un mode de transport dans la liste.");
    return false;
  }
  ChercheReseauPartielParNom(m, nom, m.ModeTrouve);
  code = m.ModeTrouve.Code;
  return true;
}

void DegreOuContiguite(TModele& m, const std::string& genre) {
  if (m.IndicateursNodaux.IndicZek.Ordre == TOrdreContiguité::Ordre1) {
    CalculeDegreOuDemiDegre(m, genre);
  } else {
    CopieArcs(m);
    CalculeContiguiteOrdre2(m);
  }
}

// The multimodal form, or the unimodal one for the mode of the list.
bool ParModes(TModele& m, void (*multimodal)(TModele&), void (*unimodal)(TModele&, int16_t)) {
  if (m.IndicateursNodaux.IndicZek.Modes == TModesNodaux::Multimodal) {
    multimodal(m);
    return true;
  }
  int16_t code = 0;
  if (!ModeDeLaListe(m, code)) return false;
  unimodal(m, code);
  return true;
}

void NodaliteMultimodale(TModele& m) { CalculeProprieteNodalite(m, 0); }

}  // namespace

bool CalculeIndicateurNodal(TModele& m) {
  switch (m.IndicateursNodaux.IndicZek.Indicateur) {
    case TIndicateurNodal::Degré:
      DegreOuContiguite(m, "Degré");
      return true;
    case TIndicateurNodal::DemiDegréExt:
      DegreOuContiguite(m, "Demi-degré extérieur");
      return true;
    case TIndicateurNodal::NbNoeudsAccess:
      CalculeNbNoeudsAccessibles(m);
      return true;
    case TIndicateurNodal::DemiDegréInt:
      DegreOuContiguite(m, "Demi-degré intérieur");
      return true;
    case TIndicateurNodal::Valence:
      CalculeValence(m);
      return true;
    case TIndicateurNodal::NodalitéAntiNodalité:
      return ParModes(m, NodaliteMultimodale, CalculeProprieteNodalite);
    case TIndicateurNodal::IndConnex:
      CalculeIndiceConnexion(m);
      return true;
    case TIndicateurNodal::IndIntraConnex:
      return ParModes(m, CalculeIndiceIntraConnexionMultimodal, CalculeIndiceIntraConnexionUnimodal);
    case TIndicateurNodal::IndInterConnex:
      return ParModes(m, CalculeIndiceInterConnexionMultimodal, CalculeIndiceInterConnexionUnimodal);
    case TIndicateurNodal::Gain1:
      // Nothing computes it: writing the vector would hand the user the
      // previous indicator under this name.
      Avertit(m, "Le gain de contiguité n'est pas calculé.");
      return false;
    default:
      return false;
  }
}

void menCalculNodalité_Click(TModele& m) {
  m.Annulation = false;
  Appelle(m.IndicateursNodaux.AfficheIndicZek, m);
  if (m.Annulation) return;
  if (!CalculeIndicateurNodal(m)) return;
  TCalculChemins& e = m.CalculChemins;
  e.FichierResultat = m.RepertoireTravail + "/NoeudVal.dat";
  if (EcritFichierNoeudVal(m, e.ValeursIndicateur, e.FichierResultat)) OuvreEditeurTexte(m, e.FichierResultat);
}

void InstalleCommandesNodalite(TModele& m) {
  m.Commandes.Definit("menCalculNodalité", [&m] { menCalculNodalité_Click(m); });
}
