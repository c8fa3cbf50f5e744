// Scales the distance from middle grey.
precision highp float;
uniform sampler2D u_texture;
uniform float u_contrast;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(clamp(mix(vec3(0.5 * color.a), color.rgb, u_contrast), 0.0, color.a), color.a);
}
