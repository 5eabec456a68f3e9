#include "thematic/valeurs_manquantes.h"

#include <algorithm>

#include "model/modele.h"
#include "thematic/flux.h"
#include "thematic/index_codes.h"

namespace {

void SignaleValeursManquantes(TModele& m, const std::string& texte) {
  m.Message = texte;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
}

// The records in memory: a count left by an earlier reading may outlast
// the records a failed one cleared.
int32_t RecordsNoeudsValeurs(const TValeurs& v, int32_t nb) {
  return std::clamp<int32_t>(nb, 0, static_cast<int32_t>(v.NoeudsVal.size()) - 1);
}

// Records of node-value file 1 whose code is no node of the graph.
int32_t CodesNoeudsValeursAbsents(const TModele& m) {
  const TValeurs& v = m.Valeurs;
  const TIndexCodes index(m.Noeuds, std::max<int32_t>(m.NbNoeuds, 0));
  const int32_t nb = RecordsNoeudsValeurs(v, v.NbNoeudsVal1);
  int32_t absents = 0;
  for (int32_t i = 1; i <= nb; ++i)
    if (index.Premier(v.NoeudsVal[i].Code) == 0) ++absents;
  return absents;
}

}  // namespace

bool ValeursArcsPresentes(TModele& m) {
  if (m.Valeurs.NbArcsVal1 > 0) return true;
  SignaleAucuneValeurPositive(m);
  return false;
}

bool ValeursNoeudsPresentes(TModele& m, const std::string& cle, const std::string& suite) {
  if (cle == "Populations") return true;
  const TValeurs& v = m.Valeurs;
  const int32_t nb1 = RecordsNoeudsValeurs(v, v.NbNoeudsVal1);
  if (nb1 == 0) {
    SignaleValeursManquantes(m, "Aucune valeur dans le fichier noeud-valeur 1" + suite);
    return false;
  }
  if (cle != "Valeur1" && RecordsNoeudsValeurs(v, v.NbNoeudsVal2) == 0) {
    SignaleValeursManquantes(m, "Aucune valeur dans le fichier noeud-valeur 2" + suite);
    return false;
  }
  if (CodesNoeudsValeursAbsents(m) == nb1) {
    SignaleValeursManquantes(m, "Aucun code du fichier noeud-valeur 1 n'est un noeud du graphe" + suite);
    return false;
  }
  return true;
}

bool SignaleValeursNoeudsEtrangeres(TModele& m) {
  const int32_t total = RecordsNoeudsValeurs(m.Valeurs, m.Valeurs.NbNoeudsVal1);
  const int32_t absents = CodesNoeudsValeursAbsents(m);
  // A few codes of nodes removed since the file was written are usual;
  // most of them missing means another network's file.
  if (total <= 0 || 2 * absents <= total) return true;
  m.Message = "Le fichier noeud-valeur 1 ne correspond pas au graphe : " + std::to_string(absents) + " codes sur " +
              std::to_string(total) + " ne sont pas des noeuds du graphe (" + std::to_string(m.NbNoeuds) +
              " noeuds).\r" + m.FichierNoeudVal1;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Statistiques");
  return false;
}
