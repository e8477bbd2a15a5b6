import QtQuick
import Korvi

Item {
    Backdrop {}

    Page { name: "shop"; ShopScreen {} }

    BuyWindow {}
    UpdateWindow {}
    InfoWindow { infoName: "FirstTimeBuy" }
    InfoWindow { infoName: "NoInternet"; textKey: "shop.noInternet" }
    InfoWindow { infoName: "NoInternetForDownload"; textKey: "shop.noInternetForDownload" }
    InfoWindow { infoName: "NoAdvertisement"; textKey: "shop.noAdvertisement" }
}
