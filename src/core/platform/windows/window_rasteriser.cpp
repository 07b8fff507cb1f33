#include "core/platform/window_rasteriser.hpp"

#include "core/platform/environment.hpp"

#include <charconv>
#include <dxgi.h>
#include <windows.h>

namespace tellura::platform {

namespace {

// The adapter that Windows sets up where no graphics driver is installed (and in sessions without one):
// Direct3D's software rasteriser (WARP) behind the "Microsoft Basic Render Driver". Without a driver it
// is not always flagged as software, so it is known by its ids as well.
constexpr UINT kMicrosoftVendor = 0x1414;
constexpr UINT kBasicRenderDriver = 0x008c;

bool is_cpu_rasteriser(const DXGI_ADAPTER_DESC1& description)
{
    return (description.Flags & DXGI_ADAPTER_FLAG_SOFTWARE) != 0 ||
           (description.VendorId == kMicrosoftVendor && description.DeviceId == kBasicRenderDriver);
}

// Qt's Direct3D back end draws on the first adapter that DXGI lists, or on the one that
// QT_D3D_ADAPTER_INDEX names.
UINT adapter_qt_draws_on()
{
    const auto requested = environment_variable("QT_D3D_ADAPTER_INDEX");
    unsigned int index = 0;
    if (requested) {
        const char* begin = requested->data();
        const char* end = begin + requested->size();
        if (std::from_chars(begin, end, index).ptr != end) {
            index = 0;
        }
    }
    return index;
}

} // namespace

Rasteriser window_rasteriser(std::string_view window_system)
{
    if (window_system != "windows") {
        return Rasteriser::Unknown;
    }
    IDXGIFactory1* factory = nullptr;
    if (FAILED(::CreateDXGIFactory1(__uuidof(IDXGIFactory1), reinterpret_cast<void**>(&factory)))) {
        return Rasteriser::Unknown;
    }
    Rasteriser answer = Rasteriser::Unknown;
    IDXGIAdapter1* adapter = nullptr;
    if (SUCCEEDED(factory->EnumAdapters1(adapter_qt_draws_on(), &adapter))) {
        DXGI_ADAPTER_DESC1 description{};
        if (SUCCEEDED(adapter->GetDesc1(&description))) {
            answer = is_cpu_rasteriser(description) ? Rasteriser::CpuOnly : Rasteriser::Gpu;
        }
        adapter->Release();
    }
    factory->Release();
    return answer;
}

} // namespace tellura::platform
