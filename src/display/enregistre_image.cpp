/*
 * Saves the drawing for the "&Image" menu. menImprimeImage_Click checks the images folder first,
 * then the bitmap surface Ima and its ImaAutoRedraw flag, and stops at the first failure.
 * Otherwise it holds a TSablier until it returns and saves the vector image when that one is
 * current, the bitmap if not. The vector branch writes the closed metafile under a name the user
 * picks; the bitmap branch writes Image.bmp into the images folder and opens it with the
 * platform's picture program. Each reported failure goes into m.Message and then into a message
 * box.
 */
#include "display/enregistre_image.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "display/image_vectorielle.h"
#include "display/metafichier.h"
#include "model/modele.h"
#include "model/reglages.h"

namespace {

constexpr const char* kErreurImage = "Erreur dans l'impression de l'image";

void EnregistreImageVectorielle(TModele& m) {
  // Without a closed metafile there is nothing to write.
  if (!m.ImageVectorielle.MetaFichier) {
    m.Message = "Le Metafichier n'est pas défini";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK);
    return;
  }
  TChoixFichier choix;
  choix.titre = "Enregistrer le MetaFichier";
  choix.dossier = m.RepertoireImages;
  choix.filtres = {{"Tous fichiers", "*.*"}, {"Windows MetaFile", "*.wmf"}};
  choix.filtreChoisi = 1;
  choix.nomParDefaut = "Image1.wmf";
  const std::optional<std::string> fichier = m.Plateforme.ChoisitFichierEnregistrer(choix);
  // A cancelled dialog and an empty name both end the save without a message.
  if (!fichier || fichier->empty()) return;
  const TSurface* vec = m.Affichage.ImaVec;
  // With no vector surface, the width and height are passed as 0.
  EnregistreMetafichier(m, *fichier, &*m.ImageVectorielle.MetaFichier, vec ? EnEntier(vec->Largeur()) : 0,
                        vec ? EnEntier(vec->Hauteur()) : 0);
}

void EnregistreImageBitmap(TModele& m) {
  // The full path goes to the program: no current folder of the process is
  // changed, so files named later by their bare name land where they did.
  const std::string chemin = m.RepertoireImages + "/Image.bmp";
  // A failed write has already been reported by EnregistreImageBMP, so nothing more is shown here.
  if (!EnregistreImageBMP(m, chemin)) return;
  const std::string programme = ProgrammeImage(m.Reglages.SysInfoPlateforme);
  // Only a launch that returns false leads to the warning below; a platform with no picture
  // program ends here without a message.
  if (programme.empty() || m.Plateforme.LanceProgramme(programme, {chemin})) return;
  m.Message = "L'image est enregistrée dans " + chemin + "\rmais aucun programme n'a pu l'ouvrir.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation);
}

}  // namespace

bool RepertoireImagesExiste(TModele& m) {
  std::error_code ec;
  // With the error_code overload, a filesystem error reads as a missing folder instead of
  // throwing.
  if (std::filesystem::is_directory(m.RepertoireImages, ec)) return true;
  m.Message = "Ce fichier ou répertoire n'existe pas : " + m.RepertoireImages + "/";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation);
  m.Message = "Il est nécéssaire de créer le répertoire " + m.RepertoireImages +
              "\ret/ou d'y placer un fichier quelconque.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Information);
  return false;
}

bool EnregistreImageBMP(TModele& m, const std::string& chemin) {
  std::string raison;
  // A missing bitmap surface fails the same way as a failed write, with no reason added, so only
  // the fixed message shows.
  if (m.Affichage.Ima && m.Affichage.Ima->EnregistreBMP(chemin, raison)) return true;
  m.Message = kErreurImage;
  if (!raison.empty()) m.Message += "\r" + raison;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  return false;
}

void MontreImageNonPersistante(TModele& m) {
  m.Message =
      "Mettez la propriété AutoRedraw sur l'image (Menu Options-Image-Propriété AutoRedraw) avant de sauvegarder.   "
      "La sauvegarde de l'image enregistre tous les dessins faits aprés la validation de AutoRedraw.";
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Critique, "Pas d'AutoRedraw");
}

std::string ProgrammeImage(int plateforme) {
  switch (plateforme) {
    case kPlateformeWindows95: return "Pbrush.exe";
    case kPlateformeWindowsNT: return "mspaint.exe";
    case kPlateformeLinux: return "xdg-open";
    default: return "";
  }
}

void menImprimeImage_Click(TModele& m) {
  if (!RepertoireImagesExiste(m)) return;
  // The bitmap surface and its AutoRedraw flag are required even when the vector image is the one
  // that would be saved.
  if (!m.Affichage.Ima || !m.Affichage.ImaAutoRedraw) {
    MontreImageNonPersistante(m);
    return;
  }
  TSablier sablier(m.Plateforme);
  if (ImageVectorielleCourante(m))
    EnregistreImageVectorielle(m);
  else
    EnregistreImageBitmap(m);
}
