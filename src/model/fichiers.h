// Existence of a data file, and opening a result file in the external editor.
#pragma once

#include <functional>
#include <string>
#include <system_error>

struct TModele;

// True when the path names an ordinary file, taken literally ("*" and "?"
// are characters of the name); a path ending with a separator is true when
// the folder holds an ordinary file that is not hidden. A missing file is
// reported to the user here, so callers add no message of their own; so is
// any error of the file system, after which the answer is false.
bool ExisteFichier(TModele& m, const std::string& chemin);

// The same over a listing of one's own: it answers for the path or sets the
// error it met (tests reach the error branches through it).
using TListageFichier = std::function<bool(const std::string& chemin, std::error_code& erreur)>;
bool ExisteFichier(TModele& m, const std::string& chemin, const TListageFichier& listage);
bool ListeFichierOrdinaire(const std::string& chemin, std::error_code& erreur);

// Makes a folder a command writes into when it is missing, with the
// folders above it: a data directory from a repository or a fresh install
// lacks the empty ones. A failure is shown and the answer is false.
bool PrepareDossierEcriture(TModele& m, const std::string& dossier);

// The folder a file chooser starts in: the one given when it is there,
// the data directory otherwise, without a message (the chooser shows where
// it starts).
std::string DossierDeDepart(const TModele& m, const std::string& dossier);

// A file too big for the memory left is a reading error like any other:
// the user is told which file, and the reader installs nothing of it.
std::string MessageMemoireInsuffisante(const std::string& chemin);
void SignaleMemoireInsuffisante(TModele& m, const std::string& chemin);

// Starts the editor of the options with the path as its one argument,
// without a shell and without waiting for it.
void OuvreEditeurTexte(TModele& m, const std::string& chemin);
