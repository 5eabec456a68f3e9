// The two drawing surfaces of the main window: which one is shown, where it
// sits, when its scroll bars appear, how they move it, and their clearing.
#pragma once

#include <string>

struct TModele;

// Lays the current surface out, shows it and hides the other one.
void DisposeImages(TModele& m);
// Hides the progress bar, the four scroll bars and both frames.
void MasqueImages(TModele& m);
// Clears both surfaces and discards the recorded vector image.
void EffaceImages(TModele& m);
// Switches the current surface between the bitmap and the vector image.
void BasculeImageVectorielle(TModele& m);
// A scroll bar moved to a value (millimetres): "HScroll1", "VScroll1" move
// ImaVec, "HScroll2", "VScroll2" move Ima.
void DefileImage(TModele& m, const std::string& barre, int valeur);

// True while the vector surface is the current one.
bool ImageVectorielleCourante(TModele& m);
