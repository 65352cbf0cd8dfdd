#pragma once
#include <string>

namespace QuillmereSDK {

// One paid impression as the mediation layer reports it.
struct AdImpression {
    std::string networkName;
    std::string adUnitId;
    std::string format;
    std::string placement;
    double revenue = 0;
};

}  // namespace QuillmereSDK
