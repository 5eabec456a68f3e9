#!/usr/bin/env python3
"""Dessine la carte d'essai du calage d'une image de fond :
data/cartes/images/europe157.png, les 157 villes du réseau européen marquées
d'une croix rouge sur fond blanc, à une échelle et une origine connues :

    colonne = (x - 100) / 4        ligne = 800 - (y - 100) / 4

(x, y en km, ceux du fichier n157eu.dat ; colonne et ligne en pixels, le
pixel (0, 0) en haut à gauche). Une ville est au centre de sa croix, au
pixel arrondi de ces formules. Le calage sur deux villes éloignées doit
donc poser chaque ville sur sa croix, au pixel près.

Usage : python3 data/tools/genere_carte_europe.py [dossier_data]
"""

import os
import struct
import sys
import zlib

X0, Y0, KM_PAR_PIXEL = 100.0, 100.0, 4.0
LARGEUR, HAUTEUR = 840, 800


def pixel(x, y):
    return round((x - X0) / KM_PAR_PIXEL), round(HAUTEUR - (y - Y0) / KM_PAR_PIXEL)


def ecrit_png(chemin, lignes):
    def bloc(genre, donnees):
        return struct.pack(">I", len(donnees)) + genre + donnees + struct.pack(">I", zlib.crc32(genre + donnees))
    brut = b"".join(b"\x00" + bytes(l) for l in lignes)
    png = (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", struct.pack(">IIBBBBB", LARGEUR, HAUTEUR, 8, 2, 0, 0, 0))
           + bloc(b"IDAT", zlib.compress(brut, 9)) + bloc(b"IEND", b""))
    provisoire = chemin + ".tmp"
    with open(provisoire, "wb") as f:
        f.write(png)
    os.replace(provisoire, chemin)


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    lignes = [bytearray(b"\xff" * (3 * LARGEUR)) for _ in range(HAUTEUR)]
    with open(os.path.join(racine, "noeuds", "n157eu.dat"), encoding="cp1252") as f:
        for ligne in f:
            c, l = pixel(float(ligne[71:79]), float(ligne[80:88]))
            for d in range(-3, 4):
                for cc, ll in ((c + d, l), (c, l + d)):
                    if 0 <= cc < LARGEUR and 0 <= ll < HAUTEUR:
                        lignes[ll][3 * cc:3 * cc + 3] = b"\xc8\x00\x00"
    dossier = os.path.join(racine, "cartes", "images")
    os.makedirs(dossier, exist_ok=True)
    ecrit_png(os.path.join(dossier, "europe157.png"), lignes)


if __name__ == "__main__":
    main()
