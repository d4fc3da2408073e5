// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/endgame_table.h"

// The bytes of endgame_table.bin, placed by the assembler (VORMALINE_ENDGAME_TABLE is its path),
// in the read-only section of the object format at hand.
#define VORMALINE_QUOTED(text) #text
#define VORMALINE_STRING(text) VORMALINE_QUOTED(text)

// PE's assembler has no .previous: there the compiler's code goes on in .text.
#if defined(_WIN32)
#define VORMALINE_READ_ONLY_SECTION ".section .rdata,\"dr\"\n"
#define VORMALINE_SYMBOL_TYPE(name) ""
#define VORMALINE_BACK_TO_CODE ".text\n"
#else
#define VORMALINE_READ_ONLY_SECTION ".section .rodata\n"
#define VORMALINE_SYMBOL_TYPE(name) ".type " name ", @object\n"
#define VORMALINE_BACK_TO_CODE ".previous\n"
#endif

asm(VORMALINE_READ_ONLY_SECTION
    ".balign 64\n"
    ".globl vormaline_endgame_table\n" VORMALINE_SYMBOL_TYPE("vormaline_endgame_table")
    "vormaline_endgame_table:\n"
    ".incbin \"" VORMALINE_STRING(VORMALINE_ENDGAME_TABLE) "\"\n"
    ".globl vormaline_endgame_table_end\n"
    "vormaline_endgame_table_end:\n"
    VORMALINE_BACK_TO_CODE);

extern "C" const std::uint8_t vormaline_endgame_table[];
extern "C" const std::uint8_t vormaline_endgame_table_end[];

std::span<const std::uint8_t> EndgameTableBytes() {
  return {vormaline_endgame_table, vormaline_endgame_table_end};
}

const KeySet& EndgameTable() {
  static const KeySet table(EndgameTableBytes());
  return table;
}
