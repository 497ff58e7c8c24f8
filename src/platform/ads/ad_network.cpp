/*
 * Decides on the spot whether an ad request is filled, counting it first so that refused ones
 * count too.
 */
#include "platform/ads/ad_network.h"

#include "engine/core/registry.h"
#include "platform/device.h"

namespace platform {

AdNetwork& AdNetwork::Instance() {
    return Shared<AdNetwork>();
}

bool AdNetwork::Request(AdFormat format) {
    ++requestCounts[format];
    return !outOfStock.contains(format) && Device::Instance().networkReachable;
}

} // namespace platform
