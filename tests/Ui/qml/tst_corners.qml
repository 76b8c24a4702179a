import QtQuick
import QtTest
import PelvaneApp 1.0
import "Find.js" as Find

// The rounded corners of the gradients are drawn smooth and sharp: the arc shows shades
// between the gradient and what lies beyond it (without them the corner is a staircase),
// over no more than two pixels across (more is a smear). Run also under Qt Quick's software
// renderer, which the window draws with where OpenGL is only a software rasteriser.
WindowTestCase {
    id: testCase
    name: "Corners"
    when: windowShown

    function initTestCase() {
        windowFixture.useFactoryPreferences()
        openWindow()
    }

    function cleanupTestCase() {
        window.destroy()
        windowFixture.useFactoryPreferences()
    }

    function init() {
        failOnWarning(/.?/)
    }

    // How far a colour stands from one end of the line from a to b to the other: 0 at a, 1 at b.
    function along(colour, a, b) {
        var channels = ["r", "g", "b", "a"]
        var span = 0, part = 0
        channels.forEach(function (channel) {
            var length = b[channel] - a[channel]
            span += length * length
            part += (colour[channel] - a[channel]) * length
        })
        return span > 0 ? part / span : 0
    }

    // The pixels of a row across the arc of a shape's top-left corner at (left, top), from
    // beyond the shape (the corner's own pixel) into it: how many are shades between the two.
    function shadesAcross(image, left, top, row, radius) {
        var outside = image.pixel(left, top)
        var inside = image.pixel(left + radius, top + row)
        var shades = 0
        for (var x = left; x <= left + radius; ++x) {
            var position = along(image.pixel(x, top + row), outside, inside)
            if (position > 0.08 && position < 0.92)
                ++shades
        }
        return shades
    }

    // The rows across the top-left arc of a shape of the given radius at (left, top) where
    // the arc runs at about 45 degrees (elsewhere a smooth arc too spans several pixels of a
    // row): a smooth corner shows shades there, a sharp one over no more than two pixels.
    function verifyCorner(image, left, top, radius, what) {
        var diagonal = radius - radius / Math.SQRT2
        var counts = []
        for (var row = 0; row < radius; ++row) {
            if (Math.abs(row + 0.5 - diagonal) <= 0.75)
                counts.push(shadesAcross(image, left, top, row, radius))
        }
        var most = Math.max.apply(null, counts)
        verify(most >= 1, what + ": no shade on the arc, rows " + counts)
        verify(most <= 2, what + ": shades over " + most + " pixels, rows " + counts)
    }

    function test_connectScreenCorner() {
        var screen = Find.named(window.contentItem, "connectScreen")
        verify(screen.visible)
        eachTheme(function (theme) {
            verifyCorner(grabImage(window.contentItem), 0, 0, window.radius, "theme " + theme)
        })
    }

    // How far a colour stands off the line from a to b: the largest channel's distance from
    // the nearest mix of the two.
    function offLine(colour, a, b) {
        var position = Math.max(0, Math.min(1, along(colour, a, b)))
        return Math.max.apply(null, ["r", "g", "b"].map(function (channel) {
            return Math.abs(colour[channel] - (a[channel] + position * (b[channel] - a[channel])))
        }))
    }

    // The connect screen's corners show its gradient over what lies beyond the window and
    // nothing else: each pixel of a corner is a mix of the two, not darkened or greyed by a
    // shape under the gradient whose edge shows through the gradient's own.
    function test_connectScreenCornersShowOnlyTheGradient() {
        var screen = Find.named(window.contentItem, "connectScreen")
        verify(screen.visible)
        var radius = Math.ceil(window.radius)
        var corners = [[0, 0, 1, 1], [window.width - 1, 0, -1, 1], [0, window.height - 1, 1, -1], [window.width - 1, window.height - 1, -1, -1]]
        eachTheme(function (theme) {
            var image = grabImage(window.contentItem)
            corners.forEach(function (corner) {
                var outside = image.pixel(corner[0], corner[1])
                var worst = 0, at = ""
                for (var row = 0; row < radius; ++row) {
                    var y = corner[1] + corner[3] * row
                    var inside = image.pixel(corner[0] + corner[2] * radius, y)
                    for (var step = 0; step < radius; ++step) {
                        var x = corner[0] + corner[2] * step
                        var off = offLine(image.pixel(x, y), outside, inside)
                        if (off > worst) {
                            worst = off
                            at = x + ", " + y + ": " + image.pixel(x, y) + " between " + outside + " and " + inside
                        }
                    }
                }
                verify(worst < 0.03, "theme " + theme + ", " + (worst * 255).toFixed(0) + " levels off at " + at)
            })
        })
    }

    function test_themeSwatchCorners() {
        showMax()
        closeStartUpAlerts()
        window.showThemeSwitcher()
        for (var index = 0; index < 2; ++index) {
            var swatch = Find.named(window.contentItem, "themeRow" + index)
            var corner = swatch.mapToItem(window.contentItem, 0, 0)
            verifyCorner(grabImage(window.contentItem), Math.round(corner.x), Math.round(corner.y), swatch.radius, "swatch " + index)
        }
        window.hideThemeSwitcher()
    }
}
