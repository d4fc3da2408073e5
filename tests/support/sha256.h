// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The SHA-256 digest of some bytes, as 64 lowercase hex digits, as sha256sum prints it.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);
