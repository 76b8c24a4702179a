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
