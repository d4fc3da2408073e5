#pragma once

inline constexpr const char* kWindowCaption = "Vormaline - Classique";

inline constexpr const char* kRulesText =
    "But du jeu : terminer avec un case verte (|) au centre de la plage de jeu et les autres "
    "blanches (')\nDéplacement : 2 cases horizontalement ou verticalement d'une case pleine "
    "(verte : |) vers une case vide (blanche : ') en passant par une case pleine (verte : |)\n"
    "Cliquer sur l'origine et la destination";

inline constexpr const char* kAboutTitle = "A propos de Vormaline Classique";

inline constexpr const char* kAboutHeading = "Vormaline - Classique V.01\n\n";

inline constexpr const char* kAboutCredits =
    "Jeu de solitaire à 33 trous, en version libre.\n"
    "Écrit en C++ avec Qt 6 pour les bureaux Linux.\n"
    "Merci aux joueurs qui signalent les défauts.\n";

inline constexpr const char* kAboutHelp =
    "\nDéplacement : \nHorizontal ou vertical de 2 cases\nCliquer sur origine puis destination\n"
    "\tOrigine\tIntermdiaire\tDestination\nClick\t| (vert)\t| (vert)\t' (blanc\n"
    "Effet\t' (blanc)\t' (blanc)\t| (vert)\n\nTouches\tRaccourcis\nJouer\tj\nRejouer\tj\n"
    "Stop\ts\nSolution\to\nQuitter\tq\nAide\tF1";
