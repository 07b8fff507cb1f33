import QtQuick

// The two-factor screen. Still an empty frame.
Item {
    objectName: "TwoFactorScreen"
}
