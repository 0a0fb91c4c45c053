#pragma once

#include <cstdint>
#include <vector>

namespace erpdb {

// A Windows bitmap file (BMP, 24 bits per pixel, rows bottom-up and padded to four bytes),
// the format in which the ERP keeps company logos.
class BitmapFile
{
public:
    BitmapFile(int width, int height);

    void fill(int x, int y, int width, int height, std::uint32_t rgb);
    void fillCircle(int centreX, int centreY, int radius, std::uint32_t rgb);
    std::vector<std::uint8_t> bytes() const;

    // A company logo: an emblem in the company's colour and bars where a name would stand.
    static std::vector<std::uint8_t> companyLogo(int company);

private:
    void set(int x, int y, std::uint32_t rgb);

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels; // top-down, 0xRRGGBB
};

} // namespace erpdb
