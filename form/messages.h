/*
 * Holds the message boxes' French title and the text explaining a valid move, with tabs spacing
 * out its example.
 */
#pragma once

inline constexpr const char* kMessageTitle = "Message de Vormaline";

inline constexpr const char* kMoveErrorText =
    "Erreur :\n\tLe déplacement ce fait horizontalement ou verticalement d'une case pleine "
    "(verte: |) vers une case vide (blanche: ') en passant par une case pleine (verte: |).\n"
    "Exemple :\n|\t|\t'\nAprès avoir cliquer sur la 1ère et la dernière case, cela donne :\n"
    "'\t'\t|";
