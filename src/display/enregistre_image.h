// Saving the drawing from the menu "&Image": the vector image as a metafile
// the user names, or the bitmap as "Image.bmp" in the images folder, which
// the picture program of the platform then opens.
#pragma once

#include <string>

struct TModele;

// True when the images folder exists, even empty; a missing one is
// reported (the folder, then what to do about it). The background picture
// asks the same of the folder before it lists it.
bool RepertoireImagesExiste(TModele& m);

// Writes the bitmap picture whole or not at all; a failure is reported.
bool EnregistreImageBMP(TModele& m, const std::string& chemin);

// Tells that the picture keeps no image to save.
void MontreImageNonPersistante(TModele& m);

// The program that shows a saved bitmap on the given platform (the values
// of the system information); empty when there is none.
std::string ProgrammeImage(int plateforme);

void menImprimeImage_Click(TModele& m);
