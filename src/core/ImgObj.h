#pragma once

#include <QImage>

#include <cstdint>

// A picture over the table at a fixed position: the dice and the pucks.
struct ImgObj {
    QImage Img;
    int32_t ImgX = 0;
    int32_t ImgY = 0;
    bool Active = false;

    bool operator==(const ImgObj&) const = default;
};
