/*
 * Holds a picture as 0xRRGGBB values and turns it into the bytes of a 24-bit BMP file. The shape
 * methods draw through set, which clips at the edges, and bytes writes the two headers and then
 * the padded rows. companyLogo uses both to derive a picture from nothing but a company number.
 */
#include "erpdb/BitmapFile.h"

namespace erpdb {

namespace {

// Low byte first, as BMP requires, whatever the byte order of the machine.
void put16(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

// The low half goes first, so 0x12345678 is stored as 78 56 34 12.
void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

} // namespace

BitmapFile::BitmapFile(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_pixels(std::size_t(width * height), 0xFFFFFF)
{
}

void BitmapFile::set(int x, int y, std::uint32_t rgb)
{
    // Points outside the picture are dropped, so shapes may overlap its edges.
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_pixels[std::size_t(y * m_width + x)] = rgb;
}

void BitmapFile::fill(int x, int y, int width, int height, std::uint32_t rgb)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            set(column, row, rgb);
}

void BitmapFile::fillCircle(int centreX, int centreY, int radius, std::uint32_t rgb)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                set(centreX + dx, centreY + dy, rgb);
}

std::vector<std::uint8_t> BitmapFile::bytes() const
{
    // Rounds a row up to a multiple of four bytes: 162 pixels take 486 bytes, so the row becomes
    // 488 with two bytes of padding.
    const std::uint32_t rowSize = std::uint32_t((m_width * 3 + 3) / 4 * 4);
    const std::uint32_t imageSize = rowSize * std::uint32_t(m_height);
    constexpr std::uint32_t headersSize = 14 + 40;

    std::vector<std::uint8_t> out;
    out.reserve(headersSize + imageSize);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    put32(out, headersSize + imageSize);
    put32(out, 0); // reserved
    put32(out, headersSize);
    // BITMAPINFOHEADER
    put32(out, 40);
    put32(out, std::uint32_t(m_width));
    put32(out, std::uint32_t(m_height)); // positive: rows from the bottom up
    put16(out, 1); // planes
    put16(out, 24); // bits per pixel
    put32(out, 0); // no compression
    put32(out, imageSize);
    put32(out, 2835); // 72 dpi, in pixels per metre
    put32(out, 2835);
    put32(out, 0); // colours used
    put32(out, 0); // important colours
    // The last row is written first, to match the positive height in the header.
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            const std::uint32_t rgb = m_pixels[std::size_t(y * m_width + x)];
            out.push_back(std::uint8_t(rgb)); // blue
            out.push_back(std::uint8_t(rgb >> 8)); // green
            out.push_back(std::uint8_t(rgb >> 16)); // red
        }
        for (std::uint32_t pad = std::uint32_t(m_width) * 3; pad < rowSize; ++pad)
            out.push_back(0);
    }
    return out;
}

std::vector<std::uint8_t> BitmapFile::companyLogo(int company)
{
    static constexpr std::uint32_t colours[]
        = { 0x1F4E79, 0x2E7D32, 0xB71C1C, 0x6A1B9A, 0xE65100, 0x00695C, 0x37474F, 0xAD1457 };
    // Colours repeat after eight companies: 11 % 8 = 3 picks the fourth.
    const std::uint32_t colour = colours[std::size_t(company) % std::size(colours)];
    // 162 x 56 pixels: the 42.86 x 14.82 mm logo box at 96 dpi.
    BitmapFile logo(162, 56);
    logo.fill(0, 0, 162, 56, 0xFFFFFF);
    logo.fillCircle(28, 28, 24, colour);
    logo.fillCircle(28, 28, 14, 0xFFFFFF);
    logo.fill(22, 8, 12, 40, colour);
    logo.fill(62, 12, 90, 12, colour); // the name
    // The width varies by company: for 11, 143 % 60 = 23 gives 43 pixels. It stays below 80,
    // inside the picture.
    logo.fill(62, 32, 20 + (company * 13) % 60, 6, 0x808080); // the line below it
    logo.fill(0, 52, 162, 4, colour);
    return logo.bytes();
}

} // namespace erpdb
