/*
 * Renders doll art into trimmed bitmaps and composes catalogue pictures from the same drawing
 * callbacks. BuildSkins rasterises each distinct region once through DollParallelFor, then
 * registers regions, skins and attachments with the rig on the calling thread. BuildPreviews takes
 * bounds from the regions it finds in the rig, so it gains from running after BuildSkins; for a
 * region the rig lacks it makes a coarse measuring render instead. Workers need no lock for their
 * results, as each writes to its own element of a vector sized beforehand.
 */
#include "tools/contentgen/DollBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <stdexcept>
#include <thread>

#include "tools/contentgen/DollLayout.h"
#include "tools/contentgen/DollPaint.h"

namespace contentgen {

// Workers draw indexes from a shared counter, so one long item does not hold up a fixed share of
// the work. With several threads an exception ends only the worker it hit; the others go on, and
// after the joins the error of the lowest-numbered worker is rethrown while further ones are
// dropped. With one thread it leaves at once and later items do not run.
void DollParallelFor(int n, int threads, const std::function<void(int)>& f) {
    threads = std::max(1, std::min(threads, n));
    if (threads == 1) {
        for (int i = 0; i < n; ++i) {
            f(i);
        }
        return;
    }
    std::atomic<int> next{0};
    std::vector<std::exception_ptr> errors(static_cast<size_t>(threads));
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            try {
                for (int i = next++; i < n; i = next++) {
                    f(i);
                }
            } catch (...) {
                errors[static_cast<size_t>(t)] = std::current_exception();
            }
        });
    }
    for (auto& th : pool) {
        th.join();
    }
    for (auto& e : errors) {
        if (e) {
            std::rethrow_exception(e);
        }
    }
}

DollRig::Region DollBuilder::Rasterize(const std::string& name, const DollArtSet::Draw& draw,
                                       const double box[4], double scale) {
    // Boxes snap to the slot's pixel grid so that pieces cut from one drawing line up exactly.
    const int px0 = static_cast<int>(std::floor(box[0] * scale));
    const int py0 = static_cast<int>(std::floor(box[1] * scale));
    const int px1 = static_cast<int>(std::ceil(box[2] * scale));
    const int py1 = static_cast<int>(std::ceil(box[3] * scale));
    const int w = px1 - px0, h = py1 - py0;
    Surface canvas = MakeSurface(w, h);
    cairo_t* cr = cairo_create(canvas.get());
    // The translation comes first so that it counts in pixels: a point p lands on p * scale - px0.
    cairo_translate(cr, -px0, -py0);
    cairo_scale(cr, scale, scale);
    // The callback gets plain white because the tint is stored with the attachment, which lets
    // layers of different tint share one region.
    draw(cr, DollColor{});
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("drawing " + name + " failed: " + cairo_status_to_string(status));
    }
    cairo_surface_flush(canvas.get());

    const unsigned char* data = cairo_image_surface_get_data(canvas.get());
    const int stride = cairo_image_surface_get_stride(canvas.get());
    // The maxima start at -1, so an untouched x1 means that no pixel had any alpha.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) {
                continue;
            }
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
        throw std::runtime_error("region draws nothing: " + name);
    }
    // One clear pixel around the picture keeps the edges soft when the runtime filters it.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1);
    y1 = std::min(h - 1, y1 + 1);
    // Even with the extra pixel the picture must stay off the border, so art needs two clear
    // pixels on each side of its box; less could mean that the box cut it off.
    if (x0 == 0 || y0 == 0 || x1 == w - 1 || y1 == h - 1) {
        throw std::runtime_error("region touches the edge of its box: " + name);
    }
    const int tw = x1 - x0 + 1, th = y1 - y0 + 1;
    Surface trimmed = MakeSurface(tw, th);
    cairo_t* tc = cairo_create(trimmed.get());
    cairo_set_source_surface(tc, canvas.get(), -x0, -y0);
    cairo_set_operator(tc, CAIRO_OPERATOR_SOURCE);
    cairo_paint(tc);
    cairo_destroy(tc);
    DollRig::Region r;
    r.name = name;
    r.image = std::move(trimmed);
    r.x0 = (px0 + x0) / scale;
    r.y0 = (py0 + y0) / scale;
    // x1 is the last pixel inside, hence the + 1 for an exclusive edge: with px0 -50, x0 10, x1 29
    // and scale 0.5 the region spans -80 to -40, which is 20 pixels.
    r.x1 = (px0 + x1 + 1) / scale;
    r.y1 = (py0 + y1 + 1) / scale;
    return r;
}

void DollBuilder::BuildSkins(const DollArtSet& art) {
    // Distinct regions in order of first use.
    struct Job {
        const DollArtSet::Layer* layer;
    };
    std::vector<Job> jobs;
    std::map<std::string, size_t> seen;
    for (const auto& skin : art.skins) {
        for (const auto& layer : skin.layers) {
            if (!_rig.FindSlot(layer.slot)) {
                throw std::runtime_error("unknown slot " + layer.slot);
            }
            // The first layer to name a region supplies its drawing and its slot's box and scale;
            // later layers of that name only refer to it.
            if (seen.emplace(layer.region, jobs.size()).second) {
                jobs.push_back({&layer});
            }
        }
    }
    std::vector<DollRig::Region> regions(jobs.size());
    DollParallelFor(static_cast<int>(jobs.size()), _threads, [&](int i) {
        const DollArtSet::Layer& l = *jobs[static_cast<size_t>(i)].layer;
        double box[4];
        DollLayout::Box(l.slot, _anatomy, box);
        regions[static_cast<size_t>(i)] =
            Rasterize(l.region, l.draw, box, _rig.FindSlot(l.slot)->scale);
    });
    // Adding in job order after the parallel part keeps the rig's region order independent of
    // thread timing.
    for (auto& r : regions) {
        _rig.AddRegion(std::move(r));
    }
    for (const auto& skin : art.skins) {
        _rig.AddEmptySkin(skin.name);
        for (const auto& layer : skin.layers) {
            _rig.SetAttachment(skin.name, layer.slot,
                               layer.attachment.empty() ? layer.slot : layer.attachment,
                               layer.region, layer.tint);
        }
    }
}

std::vector<Surface> DollBuilder::BuildPreviews(const DollArtSet& art, int size) const {
    std::vector<Surface> out(art.previews.size());
    DollParallelFor(static_cast<int>(art.previews.size()), _threads, [&](int i) {
        const DollArtSet::Preview& p = art.previews[static_cast<size_t>(i)];
        Surface s = MakeSurface(size, size);
        cairo_t* cr = cairo_create(s.get());
        if (p.none) {
            dollpaint::NoneSymbol(cr, size);
        } else {
            double box[4] = {1e9, 1e9, -1e9, -1e9};
            if (p.hasFrame) {
                std::copy(p.frame, p.frame + 4, box);
            } else {
                for (const auto& layer : p.layers) {
                    const DollRig::Region* r = _rig.FindRegion(layer.region);
                    DollRig::Region measured;
                    if (!r) {
                        double lbox[4];
                        DollLayout::Box(layer.slot, _anatomy, lbox);
                        // At 0.15 pixels per unit the bounds are only good to about 6.7 units,
                        // enough to frame a picture.
                        measured = Rasterize(layer.region, layer.draw, lbox, 0.15);
                        r = &measured;
                    }
                    box[0] = std::min(box[0], r->x0);
                    box[1] = std::min(box[1], r->y0);
                    box[2] = std::max(box[2], r->x1);
                    box[3] = std::max(box[3], r->y1);
                }
            }
            const double margin = size * 0.04;
            const double bw = box[2] - box[0], bh = box[3] - box[1];
            // For size 256 the margin is 10.24, so a box of 100 by 50 scales by 235.52 / 100 =
            // 2.36; a zoom above 1 eats into the margin.
            const double f = std::min((size - 2 * margin) / bw, (size - 2 * margin) / bh) * p.zoom;
            cairo_translate(cr, size / 2.0, size / 2.0);
            cairo_scale(cr, f, f);
            cairo_translate(cr, -(box[0] + box[2]) / 2, -(box[1] + box[3]) / 2);
            std::vector<const DollArtSet::Layer*> order;
            for (const auto& layer : p.layers) {
                // Alternative attachments (a blink's closed eye) are not part of the look.
                if (!layer.attachment.empty() && layer.attachment != layer.slot) {
                    continue;
                }
                order.push_back(&layer);
            }
            // Stable, so layers in the same slot keep the order the art gave them.
            std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) {
                return _rig.SlotIndex(a->slot) < _rig.SlotIndex(b->slot);
            });
            for (const auto* layer : order) {
                // Draw callbacks may move the context without restoring it, as the eyebrow
                // previews do; this keeps the shift from reaching the next layer.
                cairo_save(cr);
                layer->draw(cr, layer->tint);
                cairo_restore(cr);
            }
        }
        cairo_destroy(cr);
        out[static_cast<size_t>(i)] = std::move(s);
    });
    return out;
}

}  // namespace contentgen
