// Writers for the two picture formats the game ships: 24-bit Windows bitmaps
// (the radar profile thumbnails, opened by name at run time) and PNG (every
// other picture, with alpha where a picture has transparent parts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster/Canvas.h"

namespace raster {

// 8-bit pixels, rows top to bottom, `channels` bytes per pixel (3 = RGB, 4 = RGBA).
struct Pixels8 {
    int width = 0, height = 0, channels = 3;
    std::vector<std::uint8_t> data;
};

// Rounds the image to 8 bits; RGB drops alpha (compositing over `matte`).
Pixels8 toPixels8(const Image& img, bool keepAlpha, Rgba matte = {0, 0, 0, 1});

// BMP: BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits per pixel in BGR order,
// bottom-up rows, each padded with zeros to a multiple of 4 bytes. Takes RGB.
std::vector<std::uint8_t> encodeBmp(const Pixels8& px);
// PNG: 8-bit truecolour (colour type 2) or truecolour with alpha (type 6),
// not interlaced, one zlib-compressed IDAT with per-row adaptive filters.
std::vector<std::uint8_t> encodePng(const Pixels8& px);

// Write the bytes to a file, creating parent folders; false on failure.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Convenience: encode and write. PNG keeps alpha when the image has any
// pixel that is not fully opaque.
bool saveBmp(const std::string& path, const Image& img);
bool savePng(const std::string& path, const Image& img);

}  // namespace raster
